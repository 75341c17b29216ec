/*
 * Runs the cutscene as a small state machine polled in OnFrame. An opaque fader opens the first
 * dialogue, the end of that dialogue starts the sequence, and a full flare leads to the closing
 * dialogue or straight to the end. m_DialogueFinished pauses the polling while a dialogue is open,
 * and m_Finished stops it for good. Skipping and ending meet in Finish, and the animation later
 * calls DestroyPrestigeObject.
 */
#include "presentation/prestige/PrestigeSequence_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/text/Global_Localisation.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/dialogue/OpenDialogue.h"
#include "presentation/prestige/LensFlare.h"
#include "presentation/sound/SoundInterface.h"

namespace plink {

namespace {

// Passed to OpenDialogue as the type, and compared with the id that comes back when a dialogue
// completes.
constexpr int kOpeningDialogue = 5;
constexpr int kClosingDialogue = 6;

} // namespace

void PrestigeSequence_Controller::OnStart() {
    m_TapAnywhereText->SetText(Global_Localisation::GetText("PRESTIGE_CUTSCENE_SKIP"));
    // The hint shows only where a touch can skip. Initialize must have run before this, or the
    // hint follows the default of a later prestige.
    m_TapAnywhereText->Owner().SetActive(!m_FirstPrestige);
    GlobalEvents::OnDialogueComplete.Add(this, &PrestigeSequence_Controller::HandleDialogueEnd);
}

void PrestigeSequence_Controller::OnDestroy() {
    GlobalEvents::OnDialogueComplete.Remove(this, &PrestigeSequence_Controller::HandleDialogueEnd);
}

void PrestigeSequence_Controller::OnFrame() {
    if (!m_DialogueFinished || m_Finished)
        return;
    if (!m_Started && m_Fader->GetColor().a >= 1.0f) {
        // Set before the dialogue opens, so that this branch runs once even though the fader stays
        // opaque.
        m_Started = true;
        StartPrestigeDialogue();
    } else if (m_Started && m_LensFlare->Brightness() >= kFullFlare) {
        // The flare stays full after this, but the branch does not repeat: the open dialogue holds
        // OnFrame back, and its end sets m_Finished.
        if (m_FirstPrestige) {
            m_Anim->SetTrigger("Reveal");
            OpenCutsceneDialogue("FirstTimePostPrestigeDialogue", kClosingDialogue);
        } else {
            EndCinmaticSequence();
        }
    } else if (WantsToSkip()) {
        Logging::LogWarning("Touch detected!");
        SkipCinematicSequence();
        // The Skip clip fires no sound events, so the sequence's audio is stopped and the
        // background music restarted here.
        KillPrestigeSequenceAudio();
    }
}

// The touch that closes the dialogue is not a wish to skip.
bool PrestigeSequence_Controller::WantsToSkip() const {
    // Only a touch that began in this frame counts, so a finger held down since earlier does not
    // skip.
    return !m_FirstPrestige && Time::FrameCount() != m_DialogueEndFrame &&
           std::ranges::count(Input::Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

void PrestigeSequence_Controller::StartPrestigeDialogue() {
    OpenCutsceneDialogue(m_FirstPrestige ? "FirstTimePrePrestigeDialogue" : "PrestigeDialogue", kOpeningDialogue);
}

// The flag comes first, since a dialogue that cannot be shown ends before it returns.
void PrestigeSequence_Controller::OpenCutsceneDialogue(const char* key, int type) {
    m_DialogueFinished = false;
    if (!OpenDialogue(key, type))
        HandleDialogueEnd(type);
}

void PrestigeSequence_Controller::HandleDialogueEnd(int dialogueID) {
    // Another dialogue's id starts nothing, but still marks the dialogue as finished and records
    // the frame.
    if (dialogueID == kClosingDialogue)
        EndCinmaticSequence();
    else if (dialogueID == kOpeningDialogue)
        StartCinematicSequence();
    m_DialogueFinished = true;
    m_DialogueEndFrame = Time::FrameCount();
}

void PrestigeSequence_Controller::StartCinematicSequence() {
    m_Anim->SetTrigger("Start");
}

void PrestigeSequence_Controller::Finish(const char* trigger) {
    // The exchange returns the old value, so the first caller wins and a later one changes neither
    // the clip nor the event. The event goes out as the closing clip is triggered, while the
    // cutscene is still on screen.
    if (std::exchange(m_Finished, true))
        return;
    m_Anim->SetTrigger(trigger);
    GlobalEvents::SendPrestigeCutsceneEnd();
}

void PrestigeSequence_Controller::TriggerPrestigeSequenceAudio() {
    SoundInterface::Forward(&SoundMusicManager::KillAudioUI);
    SoundInterface::Forward(&SoundMusicManager::PlayUIPrestigeSfx);
    SoundInterface::Forward(&SoundMusicManager::PlayPrestigeBgm);
}

void PrestigeSequence_Controller::TriggerZoomAudio() {
    SoundInterface::Forward(&SoundMusicManager::PlayUIZoom);
}

void PrestigeSequence_Controller::ResetCamera() {
    PlinkCameraManager::Instance()->ResetCameraAnchor();
    PlinkCameraManager::Instance()->ResetCameraAngle();
}

void PrestigeSequence_Controller::KillPrestigeSequenceAudio() {
    SoundInterface::Forward(&SoundMusicManager::KillAudioUI);
    RestartBGMAudio();
}

void PrestigeSequence_Controller::RestartBGMAudio() {
    SoundInterface::Forward(&SoundMusicManager::StartBackgroundMusic);
    SoundInterface::Forward(&SoundMusicManager::FadeInMusic);
}

void PrestigeSequence_Controller::DestroyPrestigeObject() {
    Owner().Destroy();
}

} // namespace plink
