#pragma once

#include "economy/shops/CurrentSeason.h"
#include "economy/shops/RealSeasonalShopItemList.h"
#include "engine/render/Picture.h"
#include "foundation/Singleton.h"

#include <array>

namespace plink {

// Holds the running season's shop catalogue, counts the seasonal items that the player owns and tests the offers'
// requirements against those counts. It also knows each season's themes, pictures, titles and premium troop.
class RealSeasonalShopDataManager : public Singleton<RealSeasonalShopDataManager> {
public:
    using SeasonThemes = std::array<SeasonTheme, 2>;

    // Each loads the catalogue if the season is one of its own: up to Easter, or later. Both run at the start and when
    // the season changes.
    void StartLoadingTextData();
    void LoadSeasonalData();

    // --- Seasons and themes

    // NONE twice for DEFAULT.
    static SeasonThemes GetSeasonTheme(CurrentSeason season);
    static SeasonTheme GetSeasonThemeByUnlockRequirement(UnlockRequirement requirement);
    // The items of the first two seasons end in a colour: red for the first theme, any other for the second.
    static SeasonTheme GetItemSeasonThemeByTechnicalName(std::string_view technicalName, std::string_view seasonKey,
                                                         SeasonThemes themes);
    // -1 without a season.
    static int GetSeasonalCalendarId(CurrentSeason season);
    std::string GetSearchSeasonKey(CurrentSeason season) const;
    std::string GetPremiumTroopTechName(CurrentSeason season) const;

    static Picture GetThemeIcon(SeasonTheme theme);
    // The top, then the sides.
    static std::array<Picture, 2> GetSeasonalDecoration(CurrentSeason season);
    static std::string GetThemeTextID(SeasonTheme theme);
    static std::string GetLocalisedThemeTextID(SeasonTheme theme);
    static std::string GetLocalisedSeasonalShopTitle();
    static std::string GetLocalisedSeasonalCalendarTitle();

    // --- What the player owns

    // Recounts for the next two. It runs by itself when the player loads and when a troop or building is granted.
    void CalculateCurrentSeasonOwned();
    int GetSeasonalOwned() const { return m_SeasonalOwned; }
    // -1 for NONE and COUNT.
    int GetSeasonThemeItemOwned(SeasonTheme theme) const;
    int GetNumberOfSeasonalsOwned() const;
    static int GetNumberOfSpecificTroopOwned(std::string_view technicalName);
    static int GetNumberOfSpecificBuildingOwned(std::string_view technicalName);
    // Of the buildings whose technical name contains the text.
    static int GetNumberOfSeasonalBuildingType(std::string_view buildingType);

    bool IsPassUnlockRequirement(UnlockRequirement requirement, int requiredAmount, std::string_view technicalName,
                                 SeasonTheme unlockTheme) const;
    // Empty without a requirement.
    static std::string GetLocalisedUnlockRequirementText(UnlockRequirement requirement, int requiredAmount,
                                                         std::string_view technicalName, SeasonTheme unlockTheme);

    // The resource names of the sheets of CHRISTMAS to EASTER.
    std::vector<std::string> m_RealSeasonalShopData;

    std::vector<RealSeasonalShopItemData> m_TroopShopData;
    std::vector<RealSeasonalShopItemData> m_BuildingShopData;
    std::vector<RealSeasonalShopItemData> m_PackageShopData;

private:
    void OnStart() override;
    void OnDestroy() override;

    void HandleSeasonChanged();
    void RecalculateBuildingOwned(const std::string& /*technicalName*/) { CalculateCurrentSeasonOwned(); }
    void Stock(CurrentSeason season, RealSeasonalShopItemList list);

    CurrentSeason m_SavedSeasonData = CurrentSeason::DEFAULT; // whose catalogue is loaded
    std::string m_SearchSeasonKey;
    std::string m_PremiumTroopTechnicalName;
    int m_SeasonalOwned = 0;
    std::array<int, static_cast<int>(SeasonTheme::COUNT)> m_TotalThemeItemOwned{};
};

} // namespace plink
