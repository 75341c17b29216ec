#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Animator;
class Image;
class LensFlare;
class Text;

// Steers the cutscene of a prestige: a fade, a dialogue, a sequence that ends in a flare, and the island again. The
// animation sets the pace and this watches its fader and its flare. The first prestige has a closing dialogue; later
// ones can be skipped with a touch.
class PrestigeSequence_Controller : public Component {
public:
    static constexpr const char* kTemplatePath = "Prefab/PrestigeSequence";
    static constexpr float kFullFlare = 60.0f;

    // PrestigeSequenceView.cpp. The cutscene has a canvas of its own and needs no parent.
    static void Build(SceneObject& root);

    void Initialize(bool firstTime) { m_FirstPrestige = firstTime; }
    void StartPrestigeDialogue();
    void StartCinematicSequence();
    // One of these two raises OnPrestigeCutsceneEnd, once.
    void SkipCinematicSequence() { Finish("Skip"); }
    void EndCinmaticSequence() { Finish("Outro"); }
    void HandleDialogueEnd(int dialogueID);

    // For the animation's marked moments.
    void TriggerPrestigeSequenceAudio();
    void TriggerZoomAudio();
    void ResetCamera();
    void KillPrestigeSequenceAudio();
    void RestartBGMAudio();
    void DestroyPrestigeObject();

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OpenCutsceneDialogue(const char* key, int type);
    void Finish(const char* trigger);
    bool WantsToSkip() const;

    Handle<Animator> m_Anim;
    Handle<Image> m_Fader;
    Handle<LensFlare> m_LensFlare;
    Handle<Text> m_TapAnywhereText;
    std::int64_t m_DialogueEndFrame = -1;
    bool m_FirstPrestige = false;
    bool m_Started = false;
    bool m_Finished = false;
    bool m_DialogueFinished = true;
};

} // namespace plink
