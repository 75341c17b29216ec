#include "world/tiles/CampaignMapData.h"

#include "foundation/Logging.h"

namespace plink {

namespace {

int IndexOf(const std::vector<std::string>& ids, const std::string& id) {
    const auto found = std::ranges::find(ids, id);
    return found != ids.end() ? int(found - ids.begin()) : -1;
}

// The cast turns a negative index into a huge one, so the -1 of IndexOf fails the same test as an
// index past the end and yields an empty value or 0.
template <class T>
T ItemOrDefault(const std::vector<T>& items, int index) {
    return std::size_t(index) < items.size() ? items[index] : T{};
}

// Compares the member that the caller names, so a stage's index is the number stored in it and not
// its place in the array. The result is a copy that still shares its loot and troop lists with the
// record.
template <class Key>
CampaignStageData FindStage(const CampaignMapData& campaign, Key CampaignStageData::*field, const Key& key,
                            const std::string& wanted) {
    const auto stage = std::ranges::find(campaign.m_CampaignStageDataArray, key, field);
    if (stage != campaign.m_CampaignStageDataArray.end())
        return *stage;
    Logging::Log("CampaignDataManager: No Stage " + wanted + " Found.");
    Logging::Log("CampaignDataManager: Returning Dummy Data");
    // Only a search for an "ID" fills in the id text; for the others it stays empty. The index is
    // -1 in each case.
    return {.m_StageID = wanted == "ID" ? "StageIDNotFound" : "", .m_StageIndex = -1};
}

std::string IdAt(const std::vector<std::string>& ids, int index, const std::string& kind) {
    if (std::size_t(index) < ids.size())
        return ids[index];
    Logging::LogError("Get" + kind + "IDFromIndex: " + kind + " ID Not Found");
    return kind + "IDNotFound";
}

} // namespace

CampaignStageData CampaignMapData::GetCampaignStageDataFromIndex(int stageIndex) const {
    return FindStage(*this, &CampaignStageData::m_StageIndex, stageIndex, "Data");
}

CampaignStageData CampaignMapData::GetCampaignStageDataFromID(const std::string& stageID) const {
    return FindStage(*this, &CampaignStageData::m_StageID, stageID, "Data");
}

std::string CampaignMapData::GetStageIDFromIndex(int stageIndex) const {
    return FindStage(*this, &CampaignStageData::m_StageIndex, stageIndex, "ID").m_StageID;
}

int CampaignMapData::GetStageIndexFromID(const std::string& stageID) const {
    return FindStage(*this, &CampaignStageData::m_StageID, stageID, "Index").m_StageIndex;
}

std::string CampaignStageDataScriptable::GetMapFromStageID(const std::string& stageID) const {
    return ItemOrDefault(m_MapTextAssetArray, IndexOf(m_StageIDArray, stageID));
}

std::string CampaignStageDataScriptable::GetStageIDFromIndex(int stageIndex) const {
    return IdAt(m_StageIDArray, stageIndex, "Stage");
}

CampaignStageDataScriptable::Loot CampaignStageDataScriptable::LootFromStageID(const std::string& stageID) const {
    return LootFromStageIndex(IndexOf(m_StageIDArray, stageID));
}

CampaignStageDataScriptable::Loot CampaignStageDataScriptable::LootFromStageIndex(int stageIndex) const {
    // Each list is checked by itself: with five stages but only four coin amounts, stage 4 gets 0
    // coins and keeps its other loot. The order below has to match the one documented at Loot.
    const auto of = [stageIndex](const std::vector<int>& amounts) { return ItemOrDefault(amounts, stageIndex); };
    return {of(m_WataArray), of(m_FlamArray), of(m_ShadoArray), of(m_WintaArray), of(m_RokArray), of(m_CoinsArray)};
}

std::string CampaignMapDataScriptable::GetNameFromID(const std::string& campaignID) const {
    return ItemOrDefault(m_CampaignNameArray, IndexOf(m_CampaignIDArray, campaignID));
}

CampaignStageDataScriptable CampaignMapDataScriptable::GetStageDataFromID(const std::string& campaignID) const {
    return ItemOrDefault(m_StageDataArray, IndexOf(m_CampaignIDArray, campaignID));
}

int CampaignMapDataScriptable::GetStageDataCountFromID(const std::string& campaignID) const {
    // -1 means an unknown campaign, while 0 means a known one without stages, or one for which the
    // list of stage data is too short.
    return IndexOf(m_CampaignIDArray, campaignID) < 0 ? -1 : int(GetStageDataFromID(campaignID).m_StageIDArray.size());
}

std::string CampaignMapDataScriptable::GetCampaignIDFromIndex(int campaignIndex) const {
    return IdAt(m_CampaignIDArray, campaignIndex, "Campaign");
}

} // namespace plink
