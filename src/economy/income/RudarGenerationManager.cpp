/*
 * Collects the enabled generators, turns their rates into one cached rate per tap and one per
 * second, and pays both out. Load events each set a flag and call StartEarningWhenReady, which
 * goes ahead once everything has arrived, whatever the order. From then on, purchases, boosts and
 * level changes refresh the caches through events, since payments normally read only the cached
 * values. OnFrame pays the passive rate in whole ticks and GenerateActiveRudar pays for taps; both
 * end in IncrementRudar, which changes the balance and tells the listeners.
 */
#include "economy/income/RudarGenerationManager.h"

#include <cmath>

#include "economy/Neighbours.h"
#include "economy/achievements/AchievementsData.h"
#include "economy/boosts/BoostDataContainer.h"
#include "economy/facilities/FacilitiesManager.h"
#include "economy/income/ActiveRudarGenerator.h"
#include "economy/income/PassiveRudarGenerator.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/time/TimeUtility.h"
#include "presentation/effects/FloatingTextPoolManager.h"

namespace plink {

using namespace economy;

namespace {

// Each generator takes itself out when it is disabled, so none of these dangles.
struct Generators {
    std::vector<ActiveRudarGenerator*> active;
    std::vector<PassiveRudarGenerator*> passive;
};

PlinkNumber Power(int base, int exponent) {
    PlinkNumber power(base);
    power.Pow(exponent);
    return power;
}

// One per cent for every so many Sparks ever earned.
float SparkFactor() {
    // Whole percents only: with 10 Sparks per percent, 255 Sparks give 25 per cent, a factor of
    // 1.25. A setting of zero turns the bonus off and avoids the division.
    const int sparksPerPercent = Settings().m_PrestigeCurrencyVaziBoost;
    if (sparksPerPercent == 0)
        return 1.0f;
    const int percent = Account().GetLifetimePrestigeCurrency() / sparksPerPercent;
    return 1.0f + static_cast<float>(percent) / 100.0f;
}

} // namespace

void RudarGenerationManager::AddActiveRudarGenerator(ActiveRudarGenerator& generator) {
    // The lists belong to no manager instance, so a generator can register before the manager is
    // enabled.
    Local<Generators>().active.push_back(&generator);
}

void RudarGenerationManager::RemoveActiveRudarGenerator(ActiveRudarGenerator& generator) {
    std::erase(Local<Generators>().active, &generator);
}

void RudarGenerationManager::AddPassiveVaziGenerator(PassiveRudarGenerator& generator) {
    Local<Generators>().passive.push_back(&generator);
    // Lets the manager check again whether every shown facility now has its generator.
    GlobalEvents::SendPassiveGeneratorAdded();
}

void RudarGenerationManager::RemovePassiveVaziGenerator(PassiveRudarGenerator& generator) {
    std::erase(Local<Generators>().passive, &generator);
}

int RudarGenerationManager::GetPassiveVaziGeneratorCount() {
    return static_cast<int>(Local<Generators>().passive.size());
}

void RudarGenerationManager::OnEnable() {
    using Self = RudarGenerationManager;
    RegisterInstance();
    GlobalEvents::OnPlayerDataLoaded.Add(this, &Self::HandlePlayerDataLoaded);
    GlobalEvents::OnFacilitiesLoaded.Add(this, &Self::HandleFacilitiesLoaded);
    GlobalEvents::OnBoostDataLoaded.Add(this, &Self::HandleBoostDataLoaded);
    GlobalEvents::OnPassiveGeneratorAdded.Add(this, &Self::StartEarningWhenReady);
    GlobalEvents::OnAdFinished.Add(this, &Self::HandleAdsWatched);
    GlobalEvents::OnHQLevelChanged.Add(this, &Self::CacheActiveVaziRate);
    GlobalEvents::OnBuyTroop.Add(this, &Self::CacheActiveVaziRate);
    GlobalEvents::OnGetTroopAsReward.Add(this, &Self::CacheActiveVaziRate);
    GlobalEvents::OnBoostActivated.Add(this, &Self::HandleBoostStateChangeEvent);
    GlobalEvents::OnBoostEnded.Add(this, &Self::HandleBoostStateChangeEvent);
    GlobalEvents::OnFacilityPassiveRateUpdate.Add(this, &Self::CachePassiveVaziRate);
    GlobalEvents::OnNewBuildingPurchased.Add(this, &Self::CachePassiveVaziRate);
    // The event passes a string that the recalculation does not need. The lambda is registered
    // under this, so RemoveAll in OnDisable takes it out too.
    GlobalEvents::OnGetBuildingAsReward.Add(this, [this](const std::string&) { CachePassiveVaziRate(); });
    // Covers player data that was loaded before the manager was enabled.
    if (IsPlayerReady())
        HandlePlayerDataLoaded(Account().m_UserData);
}

void RudarGenerationManager::OnStart() {
    GlobalEvents::SendRudarGenerationManagerStartedEvent();
}

void RudarGenerationManager::OnDisable() {
    GlobalEvents::OnPlayerDataLoaded.RemoveAll(this);
    GlobalEvents::OnFacilitiesLoaded.RemoveAll(this);
    GlobalEvents::OnBoostDataLoaded.RemoveAll(this);
    GlobalEvents::OnPassiveGeneratorAdded.RemoveAll(this);
    GlobalEvents::OnAdFinished.RemoveAll(this);
    GlobalEvents::OnHQLevelChanged.RemoveAll(this);
    GlobalEvents::OnBuyTroop.RemoveAll(this);
    GlobalEvents::OnGetTroopAsReward.RemoveAll(this);
    GlobalEvents::OnBoostActivated.RemoveAll(this);
    GlobalEvents::OnBoostEnded.RemoveAll(this);
    GlobalEvents::OnFacilityPassiveRateUpdate.RemoveAll(this);
    GlobalEvents::OnNewBuildingPurchased.RemoveAll(this);
    GlobalEvents::OnGetBuildingAsReward.RemoveAll(this);
}

void RudarGenerationManager::OnFrame() {
    if (!IsPlayerReady())
        return;
    // Until the rates are first cached, m_PaidUntil keeps the stored time taken at load;
    // afterwards it follows the clock.
    if (m_VaziRatesUpdated)
        m_PaidUntil = TimeUtility::GetCurrentUnixTimestamp();
    // The clock's time, so that a frame that stalled for a few seconds pays a tick for each of them, all at once. What
    // a payment leaves over counts toward the next second, so that the rate shown is the rate paid at any frame rate.
    if (m_TimeElapsed > m_RudarIncrementDelay) {
        // With a delay of 1 second and 3.4 seconds elapsed, three ticks are paid and 0.4 seconds
        // carry over.
        const int ticks = static_cast<int>(std::floor(m_TimeElapsed / m_RudarIncrementDelay));
        GeneratePassiveRudar(ticks);
        m_TimeElapsed -= static_cast<float>(ticks) * m_RudarIncrementDelay;
    }
    m_TimeElapsed += Time::ClockDelta();
}

void RudarGenerationManager::HandlePlayerDataLoaded(UserData& /*data*/) {
    // Taken now, because any save between here and the first payment moves the stored time.
    if (!m_VaziRatesUpdated)
        m_PaidUntil = TimeUtility::GetLastUpdatedTimestamp();
    m_PlayerDataLoaded = true;
    StartEarningWhenReady();
}

void RudarGenerationManager::HandleFacilitiesLoaded() {
    m_FacilitiesLoaded = true;
    StartEarningWhenReady();
}

void RudarGenerationManager::HandleBoostDataLoaded(BoostController& boost) {
    // Each boost reports separately, so the flags are combined with OR; a later report of another
    // type must not clear them.
    m_AutoTapBoostLoaded |= boost.GetBoostType() == BoostType::BOOST_AUTOTAP;
    m_ActiveVaziBoostLoaded |= boost.GetBoostType() == BoostType::BOOST_ACTIVEKOINSRATE;
    StartEarningWhenReady();
}

void RudarGenerationManager::StartEarningWhenReady() {
    const bool loaded = m_PlayerDataLoaded && m_FacilitiesLoaded && m_AutoTapBoostLoaded && m_ActiveVaziBoostLoaded;
    // The facilities' generators register one by one. Starting before the counts match would leave
    // some of them out of the passive rate. This also runs when a generator is added during play,
    // by which time OnFrame has moved m_PaidUntil to the present.
    if (!loaded || GetPassiveVaziGeneratorCount() != FacilitiesManager::Instance()->GetActiveFacilityCount())
        return;
    CacheBothVaziRates();
    GenerateOfflineRudar();
}

void RudarGenerationManager::CacheBothVaziRates() {
    CacheActiveVaziRate();
    CachePassiveVaziRate();
    // From here on, loading player data again no longer sets m_PaidUntil back.
    m_VaziRatesUpdated = true;
    // If the stored time belongs to a different season from the current one, the seasonal currency
    // is turned into Rudar.
    if (TimeUtility::GetLastEvent(TimeUtility::GetLastUpdatedTimestamp()) != Settings().m_CurrentSeason)
        Account().ConvertSeasonalCurrencyToRudar();
    GlobalEvents::SendVaziGeneratorsLoaded();
}

PlinkNumber RudarGenerationManager::SumActiveRates() {
    PlinkNumber sum;
    for (const ActiveRudarGenerator* generator : Local<Generators>().active)
        sum += generator->m_ActiveRudarRate;
    return sum;
}

PlinkNumber RudarGenerationManager::ComputeActiveRate(bool isRaised) const {
    // Each troop multiplies the rate again: a sum of 50 with a factor of 2 and three troops gives
    // 50 * 8 = 400, before gem troops, the boost and Sparks.
    PlinkNumber multiplier = Power(Settings().m_AKGMult, Account().GetTotalTroopBought()) *
                             Power(Settings().m_GemAKGMult, Account().m_UserData.GetNumberOfGemTroopsOwned());
    if (isRaised)
        multiplier *= GetLastBoostedRateValue();
    return SumActiveRates() * multiplier * SparkFactor();
}

void RudarGenerationManager::CacheActiveVaziRate() {
    m_IsCachedActiveRateRaised = IsCurrentVaziRateBoosted();
    m_CachedActiveRate = ComputeActiveRate(m_IsCachedActiveRateRaised);
    // The plain rate is kept beside the raised one, so that GetFinalActiveRate can switch to it in
    // the frame in which the boost runs out, without a recalculation.
    m_CachedPlainActiveRate = m_IsCachedActiveRateRaised ? ComputeActiveRate(false) : m_CachedActiveRate;
    GlobalEvents::SendAKGChanged();
    GlobalEvents::SendQuestProgressEvent();
}

void RudarGenerationManager::CachePassiveVaziRate() {
    PlinkNumber sum;
    // Uses the rates as the generators last stored them. A changed facility must run
    // UpdatePassiveRate first, and its event leads back here.
    for (const PassiveRudarGenerator* generator : Local<Generators>().passive)
        sum += generator->m_LastUpdatedPassiveRate;
    const PlinkNumber multiplier = Power(Settings().m_PKGMult, Account().GetTotalBuildingBought()) *
                                   Power(Settings().m_GemPKGMult, Account().m_UserData.GetNumberOfGemBuildingsOwned());
    m_CachedPassiveRate = sum * multiplier * SparkFactor();
    GlobalEvents::SendPKGChanged();
    GlobalEvents::SendQuestProgressEvent();
}

PlinkNumber RudarGenerationManager::GetFinalActiveRateOffline() const {
    constexpr int kFactorPerTroop = 2;
    // The boost, gem troops and Sparks are left out: three troops simply multiply the sum by 8.
    return SumActiveRates() * Power(kFactorPerTroop, Account().GetTotalTroopBought());
}

bool RudarGenerationManager::IsAnyBoostActive() const {
    const auto isActive = [](const Handle<BoostDataContainer>& boost) {
        // A button that is not there counts as inactive.
        return boost && boost->m_State == BoostState::ACTIVE;
    };
    return isActive(m_AutoTapButton) || isActive(m_InstaRudarButton) || isActive(m_ActiveVaziRateButton);
}

bool RudarGenerationManager::IsCurrentVaziRateBoosted() const {
    // Compares the clock with the saved end time instead of asking the button, so the answer does
    // not depend on a button being present.
    return TimeUtility::GetCurrentTimeStampInSeconds() <
           Preferences().GetBoostActiveEndTimestamp(BoostType::BOOST_ACTIVEKOINSRATE);
}

int RudarGenerationManager::GetLastBoostedRateValueInt() const {
    return Preferences().GetBoostedVaziRateVal();
}

const PlinkNumber& RudarGenerationManager::GetFinalActiveRate() const {
    const bool hasEnded =
        m_IsCachedActiveRateRaised && m_ActiveVaziRateButton && m_ActiveVaziRateButton->IsRunEndingThisFrame();
    return hasEnded ? m_CachedPlainActiveRate : m_CachedActiveRate;
}

void RudarGenerationManager::GenerateActiveRudar() {
    IncrementRudar(GetFinalActiveRate(), true);
}

void RudarGenerationManager::GenerateActiveRudar(const PlinkNumber& multiplier) {
    IncrementRudar(GetFinalActiveRate() * multiplier, true);
}

void RudarGenerationManager::GenerateActiveRudar(int taps, int raisedTaps) {
    const int plainTaps = taps - raisedTaps;
    // If all taps are of the kind that the cache holds, the cached rate pays for them all. With
    // five taps of which two are raised, two are paid at the raised rate and three at the plain
    // one. raisedTaps must lie between 0 and taps.
    if ((m_IsCachedActiveRateRaised ? plainTaps : raisedTaps) == 0)
        return IncrementRudar(m_CachedActiveRate * PlinkNumber(taps), true);
    // Worked out for this payment alone: a rate is cached for the present, and this is a frame that the rate boost's
    // start or end cut in two.
    IncrementRudar(
        ComputeActiveRate(true) * PlinkNumber(raisedTaps) + ComputeActiveRate(false) * PlinkNumber(plainTaps), true);
}

float RudarGenerationManager::GetRaisedRateSecondsThisFrame() const {
    // Without a button the run's exact length is unknown, so the cached state decides for the
    // whole frame.
    if (!m_ActiveVaziRateButton)
        return m_IsCachedActiveRateRaised ? Time::ClockDelta() : 0.0f;
    return m_ActiveVaziRateButton->GetRunSecondsThisFrame();
}

void RudarGenerationManager::GeneratePassiveRudar(int ticks) {
    // Stored at each payment, even when the rate is zero and nothing is paid.
    Account().SetLastUpdatedPassiveRate(m_CachedPassiveRate);
    // A zero rate shows no floating text and raises no events. The usual single tick skips the
    // multiplication.
    if (m_CachedPassiveRate > 0)
        IncrementRudar(ticks == 1 ? m_CachedPassiveRate : m_CachedPassiveRate * PlinkNumber(ticks), true);
}

void RudarGenerationManager::IncrementRudar(const PlinkNumber& amount, bool showFloatingText) {
    IncrementRudar(amount, amount, showFloatingText);
}

// displayAmount is only shown; the balance and the achievement use actualAmount. That one is a
// copy, so the achievement counts what was paid even if a handler of the Rudar event recalculates
// the cached rate that the caller passed by reference.
void RudarGenerationManager::IncrementRudar(PlinkNumber actualAmount, const PlinkNumber& displayAmount,
                                            bool showFloatingText) {
    if (showFloatingText && FloatingTextPoolManager::HasInstance())
        FloatingTextPoolManager::Instance()->SpawnFromPool(displayAmount);
    Account().SetRudar(Account().GetRudar() + actualAmount);
    GlobalEvents::SendRudarChanged();
    GlobalEvents::SendAchievementProgressRudarEarnedEvent(AchievementsData::kRudarCategory, actualAmount);
}

} // namespace plink
