#pragma once

#include "foundation/Singleton.h"

#include <map>
#include <string>
#include <vector>

namespace plink {

class Audio_Data;

// Keeps a crowd of one model from sounding at once: of the registered objects of a type, only the few nearest to the
// controller's own object may start sounds.
class Audio_DataController : public Singleton<Audio_DataController> {
public:
    using List = std::vector<Handle<Audio_Data>>;

    // Adding twice, or removing one that is not there, changes nothing.
    void AddToList(Audio_Data& audioData);
    void RemoveFromList(Audio_Data& audioData);
    const List& GetAllAudioData() const { return m_AudioDataList; }
    const std::map<std::string, List>& GetCategories() const { return m_AudioDataCategoryList; }
    void UpdateAudioDataPirority();

    void OnFrame() override { UpdateAudioDataPirority(); }

    // Asks the developer tools for their overlay.
    bool isDebugging = false;
    int m_UnitsAllowPlayingPerType = 3;

private:
    void Forget(const std::function<bool(const Handle<Audio_Data>&)>& shouldForget);

    std::map<std::string, List> m_AudioDataCategoryList;
    List m_AudioDataList;
};

} // namespace plink
