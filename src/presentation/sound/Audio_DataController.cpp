/*
 * Files each registered sound component twice, in one flat list and in a category by type name.
 * Each update drops dead handles, measures distances from the controller's object, then ranks
 * every category and sets who may start sounds.
 */
#include "presentation/sound/Audio_DataController.h"

#include "presentation/sound/Audio_Data.h"

#include <algorithm>

namespace plink {

void Audio_DataController::AddToList(Audio_Data& audioData) {
    List& category = m_AudioDataCategoryList[audioData.m_typeName];
    // Looking in the category is enough, as both lists are filled together.
    if (std::ranges::find(category, &audioData, &Handle<Audio_Data>::Get) != category.end())
        return;
    category.emplace_back(audioData);
    m_AudioDataList.emplace_back(audioData);
}

void Audio_DataController::RemoveFromList(Audio_Data& audioData) {
    Forget([&](const Handle<Audio_Data>& entry) { return entry.Get() == &audioData; });
}

void Audio_DataController::Forget(const std::function<bool(const Handle<Audio_Data>&)>& shouldForget) {
    std::erase_if(m_AudioDataList, shouldForget);
    // Searches all categories rather than one, so removal does not depend on the type name still
    // being the same.
    for (auto& [typeName, category] : m_AudioDataCategoryList)
        std::erase_if(category, shouldForget);
    std::erase_if(m_AudioDataCategoryList, [](const auto& entry) { return entry.second.empty(); });
}

void Audio_DataController::UpdateAudioDataPirority() {
    // One that was registered while hidden is destroyed without ever leaving.
    Forget([](const Handle<Audio_Data>& entry) { return !entry; });
    // No handle needs a check here, since the empty ones were just forgotten. Distances must be
    // fresh before the sort below compares them.
    for (const Handle<Audio_Data>& audioData : m_AudioDataList)
        audioData->UpdateDistaneFromListener(Owner());
    for (auto& [typeName, category] : m_AudioDataCategoryList) {
        std::ranges::sort(category, [](const auto& a, const auto& b) { return a->CompareTo(b.Get()) < 0; });
        // With a limit of 3, ranks 0 to 2 may start sounds and rank 3 may not.
        for (int rank = 0; rank < int(category.size()); ++rank)
            category[rank]->m_CanPlayAudio = rank < m_UnitsAllowPlayingPerType;
    }
}

} // namespace plink
