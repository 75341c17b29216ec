#pragma once

#include "engine/render/Picture.h"

#include <string>

namespace plink {

// A skin's value is also its place in the settings' list and in the player's list of unlocks.
enum class IslandHeadSkinEnum { BASIC, YUKATA, SCARF, HORNS };

// One look of the HQ's head, as the prestige shop offers it.
struct IslandHeadSkinData {
    // Puts its model on the head of the IslandHeadManager.
    void SpawnThisIslandHeadSkin() const;

    IslandHeadSkinEnum m_IslandHeadSkinEnum = IslandHeadSkinEnum::BASIC;
    // Followed by "_NAME", the text id of its name.
    std::string m_LocalizationDataString;
    Picture m_IslandSkinImage;
    // The name of a model.
    std::string m_IslandHeadMesh;
    int m_UnlockCost = 1; // Sparks, before the doubling for each skin already owned
};

} // namespace plink
