#pragma once

#include "presentation/sound/SoundMusicManager.h"

namespace plink {

// The common cues as handlers for a view to bind to its widgets. Each does nothing without a sound manager.
class SoundInterface : public Component {
public:
    void PlayUIClick() { Forward(&SoundMusicManager::PlayUIClick); }
    void PlayUIBack() { Forward(&SoundMusicManager::PlayUIBack); }
    void KillAudioBGM() { Forward(&SoundMusicManager::KillAudioBGM); }
    void PlayUISlideSmall() { Forward(&SoundMusicManager::PlayUISlideSmall); }
    void PlayUIPopup() { Forward(&SoundMusicManager::PlayUIPopup); }
    void PlayUISelect() { Forward(&SoundMusicManager::PlayUISelect); }
    void PlayUIHighlight() { Forward(&SoundMusicManager::PlayUIHighlight); }
    void PlayUIZoom() { Forward(&SoundMusicManager::PlayUIZoom); }

    // For any other caller that may run without a manager: SoundInterface::Forward(&SoundMusicManager::PlayZap).
    static void Forward(void (SoundMusicManager::*operation)()) {
        if (SoundMusicManager::HasInstance())
            (SoundMusicManager::Instance()->*operation)();
    }
};

} // namespace plink
