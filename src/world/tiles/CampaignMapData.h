#pragma once

#include "engine/render/Picture.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The records of a campaign mode: campaigns of stages, each with star goals, loot and a level text. Every lookup takes
// the first match, and answers a miss with a dummy.
namespace plink {

struct CampaignStageData {
    struct CampaignStageTroopData {
        int m_Rarity = 0;
        std::string m_TroopName;
        Picture m_TroopSprite;
    };

    // The loot and the troops are then shared with the source.
    void CloneFrom(const CampaignStageData& dataToClone) { *this = dataToClone; }

    std::string m_StageID;
    int m_StageIndex = 0;
    std::string m_StageName;
    std::string m_StageDesc;
    bool m_StageOpened = false;
    bool m_FirstStarCleared = false;
    bool m_SecondStarCleared = false;
    bool m_ThirdStarCleared = false;
    std::shared_ptr<std::vector<int>> m_LootArray = std::make_shared<std::vector<int>>();
    std::shared_ptr<std::vector<CampaignStageTroopData>> m_TroopList =
        std::make_shared<std::vector<CampaignStageTroopData>>();
};

// A campaign as the player has played it.
struct CampaignMapData {
    void CloneFrom(const CampaignMapData& dataToClone) { *this = dataToClone; }
    // The dummy stage has the index -1.
    CampaignStageData GetCampaignStageDataFromIndex(int stageIndex) const;
    CampaignStageData GetCampaignStageDataFromID(const std::string& stageID) const;
    std::string GetStageIDFromIndex(int stageIndex) const;
    int GetStageIndexFromID(const std::string& stageID) const;
    void SetUnlocked(bool unlocked) { m_Unlocked = unlocked; }

    std::string m_CampaignMapID;
    int m_CampaignMapIndex = 0;
    std::string m_CampaignMapTitle;
    std::vector<CampaignStageData> m_CampaignStageDataArray;
    bool m_Unlocked = false;
    int m_StarsEarned = 0;
    int m_MaxStars = 0;
};

// A campaign's stages as designed, in lists that run side by side.
struct CampaignStageDataScriptable {
    // Wata, Flam, Shado, Winta, Rok and coins.
    using Loot = std::array<int, 6>;

    std::string GetMapFromStageID(const std::string& stageID) const;
    std::string GetStageIDFromIndex(int stageIndex) const;
    Loot LootFromStageID(const std::string& stageID) const;
    Loot LootFromStageIndex(int stageIndex) const;

    std::vector<std::string> m_StageIDArray, m_StageNameArray, m_StageDescArray, m_MapTextAssetArray;
    std::vector<int> m_WataArray, m_FlamArray, m_ShadoArray, m_WintaArray, m_RokArray, m_CoinsArray;
};

// Every campaign as designed, in lists that run side by side.
struct CampaignMapDataScriptable {
    std::string GetNameFromID(const std::string& campaignID) const;
    CampaignStageDataScriptable GetStageDataFromID(const std::string& campaignID) const;
    int GetStageDataCountFromID(const std::string& campaignID) const;
    std::string GetCampaignIDFromIndex(int campaignIndex) const;

    std::vector<std::string> m_CampaignIDArray, m_CampaignNameArray;
    std::vector<CampaignStageDataScriptable> m_StageDataArray;
};

} // namespace plink
