#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace plink {

// A skin's value is also its place in the settings' list and in the player's list of unlocks.
enum class IslandSkinEnum { BASIC, WINTER, SPRING, AUTUMN, LAVA };

// One look of the island and of the islands around it, as the prestige shop offers it.
struct IslandSkinData {
    static constexpr const char* kTemplateFolder = "ISLAND_PREFABS/PREFABS/";

    // Puts its two models below the IslandSkinManager.
    void SpawnThisIslandSkin() const;

    IslandSkinEnum m_IslandSkinEnum = IslandSkinEnum::BASIC;
    // Followed by "_NAME", the text id of its name.
    std::string m_LocalizationDataString;
    Picture m_IslandSkinImage;
    // The names of two templates in the template folder.
    std::string m_IslandSkinName;
    std::string m_SurroundingIslandSkinName;
    int m_UnlockCost = 1; // Sparks, before the doubling for each skin already owned
};

} // namespace plink
