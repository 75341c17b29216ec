/*
 * Announces changes of season and of target version, names the season's assets and finds the price
 * segment of an HQ level. Both setters store the value before they raise their event, so a
 * listener that reads the settings gets the new one. Icon and text keys are built from the
 * season's name on each call, so nothing has to be refreshed after a change.
 */
#include "foundation/settings/Global_GameSettings.h"

#include "economy/facilities/FacilityData.h"
#include "engine/assets/Pictures.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "world/skins/IslandHeadSkinData.h"
#include "world/skins/IslandSkinData.h"

namespace plink {

// Defined here because the header only declares the element types of some vectors, which must be
// complete to destroy them.
Global_GameSettings::Global_GameSettings() = default;
Global_GameSettings::~Global_GameSettings() = default;

void Global_GameSettings::Initialise() {
    Logging::Log("[Global_GameSettings] Initialise");
    ReportDuplicate();
}

void Global_GameSettings::SetCurrentSeason(CurrentSeason season) {
    // COUNT is the upper bound and is itself refused.
    if (season < CurrentSeason::DEFAULT || season >= CurrentSeason::COUNT) {
        Logging::LogError(std::to_string(static_cast<int>(season)) +
                          " not exists in CurrentSeason yet. Setting it as default.");
        season = CurrentSeason::DEFAULT;
    }
    m_CurrentSeason = season;
    GlobalEvents::SendSeasonChanged();
}

Picture Global_GameSettings::GetSeasonalSprite() const {
    return Pictures::Find("UI/UIAssets/Season/UI_ICON_CURRENCY_" + NameOf(m_CurrentSeason));
}

std::string Global_GameSettings::GetSeasonalCurrencyTextID() const {
    return "SEASONALCURRENCY_" + NameOf(m_CurrentSeason);
}

std::string Global_GameSettings::GetSeasonalTitleTextID(CurrentSeason season) {
    return "SEASONAL_" + NameOf(season);
}

void Global_GameSettings::SetTargetApplicationNumber(std::string version) {
    m_TargetApplicationNumber = std::move(version);
    GlobalEvents::SendTargetVersionNumberReceived();
}

const HQ_Data* Global_GameSettings::GetHQDataForLevel(int hqLevel) const {
    constexpr int kOpenEnded = -1;
    // Widened so that the largest int can be raised by one.
    const std::int64_t nextLevel = std::int64_t{hqLevel} + 1;
    // The first segment that fits wins, so order matters where segments overlap. With one from 1
    // to 10, level 9 finds it and level 10 needs the next. The pointer leads into the vector and
    // lasts only until that is changed.
    for (const HQ_Data& segment : m_HQCostScalingData) {
        if (segment.m_BaseLevel <= nextLevel && (segment.m_MaxLevel == kOpenEnded || nextLevel <= segment.m_MaxLevel))
            return &segment;
    }
    return nullptr;
}

} // namespace plink
