/*
 * Runs the life of a boost, from ready through active to cooldown and back, and reads its effects
 * and prices from a table. Derived boosts supply the type and the work of each frame, and their
 * StartBoost takes the current effect and then calls BeginRun. UpdateBoost counts the frames down
 * and changes the state. The end times are also stored as clock times in the preferences, where
 * the seconds left can be worked out again.
 */
#include "economy/boosts/BoostController.h"

#include "economy/Neighbours.h"
#include "economy/boosts/BoostDataContainer.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Strings.h"
#include "foundation/time/TimeUtility.h"

namespace plink {

using namespace economy;

namespace {

int RowOrLast(const std::vector<int>& column, int row) {
    // Rows past the end take the last one, and an empty column gives 0. The row must not be
    // negative.
    return column.empty() ? 0 : column[std::min(row, static_cast<int>(column.size()) - 1)];
}

} // namespace

void BoostController::ParseBoostUnlockData() {
    m_BoostEffect.clear();
    m_BoostGemsCost.clear();
    for (const std::string_view row : Strings::SplitViews(m_BoostUnlockData, "\r\n", Strings::EmptyPieces::Drop)) {
        auto pieces = Strings::SplitViews(row, " (),", Strings::EmptyPieces::Drop);
        // A row such as "3 (20,50)" splits into 3, 20 and 50, of which the first is not read.
        // Resizing pads a short row, so that the two indexes below stay in range.
        pieces.resize(3);
        const auto effect = Strings::ParseInt(pieces[1]);
        const auto price = Strings::ParseInt(pieces[2]);
        if (!effect || !price) {
            Logging::LogError(Strings::Format("[BoostController] Unable to parse the row {0}", row));
            // Both values are dropped together, which keeps the two columns in step.
            continue;
        }
        m_BoostEffect.push_back(*effect);
        m_BoostGemsCost.push_back(*price);
    }
}

bool BoostController::IsUnlocked() const {
    return Account().GetHQLevel() >= m_UnlockHQLevel;
}

int BoostController::GetBoostEffect(int boostLevel) const {
    // Levels start at 1 and rows at 0, so level 2 reads row 1.
    return boostLevel > 0 ? RowOrLast(m_BoostEffect, boostLevel - 1) : 0;
}

int BoostController::GetBoostGemCost(int boostLevel) const {
    // Reads one row further than the effect does: at level 2 this is row 2, the row of level 3. At
    // the last level it falls back to the last row.
    return boostLevel > 0 ? RowOrLast(m_BoostGemsCost, boostLevel) : 0;
}

int BoostController::GetStoredRunLeft() const {
    return Preferences().GetBoostActiveEndTimestamp(GetBoostType()) - TimeUtility::GetCurrentTimeStampInSeconds();
}

int BoostController::GetStoredCooldownLeft() const {
    return Preferences().GetBoostCooldownEndTimestamp(GetBoostType()) - TimeUtility::GetCurrentTimeStampInSeconds();
}

int BoostController::TakeCurrentEffect(BoostDataContainer& bDC) const {
    bDC.m_BoostLevel = Account().GetBoostLevel(GetBoostType());
    return GetBoostEffect(bDC.m_BoostLevel);
}

void BoostController::StoreEndTimes(int runSeconds) const {
    // The cooldown is counted from the end of the run: at second 1000, a run of 30 and a cooldown
    // of 60 store 1030 and 1090.
    const int runEnd = TimeUtility::GetCurrentTimeStampInSeconds() + runSeconds;
    Preferences().SetBoostActiveEndTimestamp(GetBoostType(), runEnd);
    Preferences().SetBoostCooldownEndTimestamp(GetBoostType(), runEnd + m_CooldownDuration);
}

void BoostController::BeginRun(BoostDataContainer& bDC, bool isResumed) {
    // A resumed run keeps its state and stored end times, and is not reported as another use; only
    // the effects and the event are repeated.
    if (!isResumed) {
        StoreEndTimes(m_ActiveDurationStartSeconds);
        bDC.SetState(BoostState::ACTIVE, static_cast<float>(m_ActiveDurationStartSeconds));
    }
    bDC.PlayIconFX();
    bDC.ShowAbility(true);
    GlobalEvents::SendBoostActivated(*this);
    if (!isResumed)
        ReportUse();
}

void BoostController::ReportUse() const {
    // The enum counts from 0 and the achievement ids from 1, so value 0 reports BOOST_01.
    GlobalEvents::SendAchievementProgressEvent(Strings::Format("BOOST_0{0}", static_cast<int>(GetBoostType()) + 1), 1);
    GlobalEvents::SendDailyAchievementProgressEvent("DAILYQUEST_003");
}

void BoostController::UpdateBoost(BoostDataContainer& bDC) {
    if (bDC.m_State == BoostState::ACTIVE) {
        // A frame that stalled past the end of the run gives the run only the seconds up to its end.
        UpdateRun(bDC, bDC.CountDownFrame());
        // Checked after UpdateRun, so the last frame's seconds still take effect before the run
        // ends.
        if (bDC.m_StateDurationRemaining < 0.0f)
            EndRun(bDC);
    } else if (bDC.m_State == BoostState::COOLDOWN) {
        bDC.CountDownFrame();
        bDC.StopIconFX();
        if (bDC.m_StateDurationRemaining < 0.0f) {
            bDC.ShowAbility(false);
            bDC.SetState(BoostState::READY);
        }
    }
}

void BoostController::EndRun(BoostDataContainer& bDC) {
    // The frames can run out a moment before the clock does, and the rate goes by the stored end.
    if (GetStoredRunLeft() > 0)
        Preferences().SetBoostActiveEndTimestamp(GetBoostType(), TimeUtility::GetCurrentTimeStampInSeconds());
    // The stored cooldown end is not moved when a run ends early: with 5 seconds left and a
    // cooldown of 60, the cooldown lasts 65. If that end has already passed, the value is negative
    // and the next update makes the boost ready.
    bDC.SetState(BoostState::COOLDOWN, static_cast<float>(GetStoredCooldownLeft()));
    bDC.StopIconFX();
    bDC.ShowAbility(false);
    GlobalEvents::SendBoostEnded(*this);
}

} // namespace plink
