/*
 * Works out how far a repeatable quest has come. The quest's condition picks a current value,
 * either a count from the account or an income rate, and the number of completions raises the
 * target it is measured against. Count targets grow by addition and rate targets by
 * multiplication. Both paths end in a ratio and two texts, and a ratio of 1 or more means
 * complete.
 */
#include "economy/achievements/QuestUtility.h"

#include "economy/Neighbours.h"
#include "economy/achievements/QuestData.h"
#include "economy/income/RudarGenerationManager.h"
#include "foundation/text/Strings.h"

namespace plink {

using namespace economy;

namespace {

// Equal for two numbers that are shown with the same suffix.
int Magnitude(const PlinkNumber& number) {
    // The division drops the remainder, so exponents 3, 4 and 5 all add 1.
    return number.GetNumberCount() + number.GetExponent() / 3;
}

float WithoutSuffix(std::string_view displayForm) {
    // Cuts after the last digit, so "12.5K" gives 12.5. Without a digit, npos + 1 wraps to 0 and
    // the piece is empty instead of out of range.
    return Strings::ParseFloat(displayForm.substr(0, displayForm.find_last_of("0123456789") + 1)).value_or(0.0f);
}

// The ratio is that of the two texts, so a full bar always shows equal numbers.
QuestProgress RateProgress(const PlinkNumber& current, const PlinkNumber& target) {
    QuestProgress progress{0.0f, current.GetBigNumberFormat(), target.GetBigNumberFormat()};
    // Leaves the ratio at 0 but keeps the texts, and keeps a zero target out of the division
    // below.
    if (current == 0 || target == 0)
        return progress;
    // Only texts with the same suffix can be divided: "1.5K" of "3K" gives 0.5. A current value of
    // smaller magnitude leaves the bar at 0, a greater one fills it.
    if (Magnitude(current) == Magnitude(target))
        progress.progressRatio = WithoutSuffix(progress.nomString) / WithoutSuffix(progress.denomString);
    else if (Magnitude(current) > Magnitude(target))
        progress.progressRatio = 1.0f;
    return progress;
}

} // namespace

QuestProgress QuestUtility::GetQuestProgressData(const QuestData& data, const QuestSaveData& saveData) {
    const QuestComplete& goal = data.m_QuestCompleteCondition;
    const int growth = Strings::ParseInt(goal.m_RepeatableString).value_or(0);
    const auto count = [&](int current) {
        // The 64-bit type keeps the product below from overflowing an int. With a first target of
        // 10, a growth of 5 and 3 completions, the target is 10 + 5 * 3 = 25.
        const std::int64_t completions = saveData.m_QuestTimesCompleted;
        return QuestProgress::OfCount(current, Strings::ParseInt(goal.m_SecondaryCompleteString).value_or(0) +
                                                   growth * completions);
    };
    const auto rate = [&](const PlinkNumber& (RudarGenerationManager::*current)() const) {
        // The empty progress has ratio 0, so a quest cannot count as complete before the rates are
        // known.
        if (!RudarGenerationManager::HasInstance() || !RudarGenerationManager::Instance()->IsVaziRateUpdated())
            return QuestProgress{};
        // The growth is raised to the number of completions: a first target of 100, a growth of 2
        // and 3 completions give 100 * 8 = 800.
        PlinkNumber factor(growth);
        factor.Pow(saveData.m_QuestTimesCompleted);
        return RateProgress((RudarGenerationManager::Instance()->*current)(),
                            PlinkNumber(goal.m_SecondaryCompleteString, 0) * factor);
    };

    switch (goal.m_CompleteCondition) {
    case QuestCompleteCondition::HQ_LEVEL:
        return count(Account().GetHQLevel());
    case QuestCompleteCondition::BUILDING_BOUGHT_QTY:
        return count(Account().GetTotalBuildingBought());
    case QuestCompleteCondition::TROOP_BOUGHT_QTY:
        return count(Account().GetTotalTroopBought());
    case QuestCompleteCondition::COMBINED_FAC_LEVEL:
        return count(Account().GetTotalFacilitylevel());
    case QuestCompleteCondition::AKG_RATE:
        return rate(&RudarGenerationManager::GetFinalActiveRate);
    case QuestCompleteCondition::PKG_RATE:
        return rate(&RudarGenerationManager::GetFinalPassiveRate);
    }
    // Reached only by a value that is none of the enumerators; it counts as no progress.
    return {};
}

} // namespace plink
