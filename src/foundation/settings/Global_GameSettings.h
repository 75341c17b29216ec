#pragma once

#include "economy/hq/HQ_Data.h"
#include "economy/prestige/PrestigeLevelIntervalData.h"
#include "economy/shops/CurrentSeason.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"
#include "foundation/Singleton.h"

#include <string>
#include <vector>

namespace plink {

struct FacilityData;
struct IslandHeadSkinData;
struct IslandSkinData;

// The designers' tuning values, which every subsystem reads. The main scene fills in the tables, the colours, the troop
// cap and the season (see FoundationScene.cpp); the rest stands as it is written here.
class Global_GameSettings : public Singleton<Global_GameSettings> {
public:
    Global_GameSettings();
    ~Global_GameSettings() override;

    // Raises OnSeasonChanged. A value that is no season is logged and replaced by DEFAULT.
    void SetCurrentSeason(CurrentSeason season);
    // The icon of the running season's currency; none if it has no picture. Particles use the same picture.
    Picture GetSeasonalSprite() const;
    Picture GetSeasonalCurrencyTexture() const { return GetSeasonalSprite(); }
    std::string GetSeasonalCurrencyTextID() const;
    std::string GetSeasonalTitleTextID() const { return GetSeasonalTitleTextID(m_CurrentSeason); }
    static std::string GetSeasonalTitleTextID(CurrentSeason season);

    // Raises OnTargetVersionNumberReceived, which the start-up popups wait for.
    void SetTargetApplicationNumber(std::string version);
    void SetTargetApplicationNumberIOS(std::string version) { m_TargetApplicationNumberIOS = std::move(version); }

    // The price segment of the level that follows this one; null when no segment covers it.
    const HQ_Data* GetHQDataForLevel(int hqLevel) const;

    // --- Tables, by resource name

    std::string m_ImportedBuildingData;
    std::string m_ImportedTroopData;

    // --- Tints of a button that can be used ("original") and of one that cannot ("darkened")

    Color m_OriginalButtonColor = kTransparent;
    Color m_OriginalButtonFontColor = kTransparent;
    Color m_DarkenedButtonColor = kTransparent;
    Color m_DarkenedButtonFontColor = kTransparent;
    Color m_TransparentIconColor = kTransparent;

    // --- Tutorial rewards by stage; type 0 is Rudar and any other Gems

    int m_Tutorial0RewardType = 0, m_Tutorial0RewardAmount = 2000;
    int m_Tutorial1RewardType = 0, m_Tutorial1RewardAmount = 6000;
    int m_Tutorial2RewardType = 0, m_Tutorial2RewardAmount = 3000;
    int m_Tutorial3RewardType = 0, m_Tutorial3RewardAmount = 7000;
    int m_Tutorial4RewardType = 1, m_Tutorial4RewardAmount = 20;
    int m_Tutorial5RewardType = 1, m_Tutorial5RewardAmount = 20;
    // The HQ level from which the player may change their name.
    int m_TutorialNameChangeLevel = 100;

    // --- Income

    std::vector<HQ_Data> m_HQCostScalingData;
    // Above the threshold, each interval of HQ levels multiplies the rate per tap by the amount.
    int m_MinHQLevelTreshold = 150;
    int m_HQLevelInterval = 25;
    float m_MutliplierAmount = 1.5f;
    // Each troop multiplies the rate per tap, and each building the rate per second; more so if bought with Gems.
    int m_AKGMult = 2;
    int m_GemAKGMult = 3;
    int m_PKGMult = 2;
    int m_GemPKGMult = 3;
    // How long an absence is paid for: the base, and the increment for each storage owned, up to the maximum.
    int m_Base_MaxOfflineVaziGeneration_ms = 7'200'000;
    int m_Increment_MaxOfflineVaziGeneration_ms = 900'000;
    int m_Max_MaxOfflineVaziGeneration_ms = 28'800'000;
    std::vector<FacilityData> m_FacilitiesData;

    // --- The island

    // Troops beyond this many go back to the inventory.
    int m_MaximumNumberOfTroops = 0;
    bool m_EnableTroopInteraction = false;
    // Off, the back button first only stops following a troop.
    bool m_CameraModeBackButtonExitsImmediatelyAlways = true;
    bool m_EditModeConfirmBuildingButtonExits = false;
    std::vector<IslandSkinData> m_IslandSkins;
    std::vector<IslandHeadSkinData> m_IslandHeadSkins;

    // --- Raids

    // For the advertisement after a raid; both ends are included.
    int m_RareSpawnMinGemsReward = 2;
    int m_RareSpawnMaxGemsReward = 10;
    float m_TowerRange = 10.0f;
    // Seconds between a tower's searches for a target.
    float m_CheckInterval = 2.0f;

    // --- Seasons, quests and prestige

    CurrentSeason m_CurrentSeason = CurrentSeason::DEFAULT;
    // For turning the currency of a season that has ended into Rudar.
    float m_SeasonalConversionRate = 3.0f;
    int m_MaxStoryQuests = 10;
    int m_QuestChainRewardGems = 20;
    int m_QuestChainRewardSeasonal = 40;
    int m_QuestChainRewardRudar = 100;
    int m_MinRequiredHqPrestigeLevel = 400;
    std::vector<PrestigeLevelIntervalData> m_PrestigeLevelIntervalData;
    // Lifetime Sparks for each per cent of extra income.
    int m_PrestigeCurrencyVaziBoost = 7;

    // --- The version below which the app must be updated; empty until it has been received

    std::string m_TargetApplicationNumber;
    std::string m_TargetApplicationNumberIOS;

private:
    void Initialise() override;
};

} // namespace plink
