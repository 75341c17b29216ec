/*
 * Builds the prestige cutscene: its widgets, the animator's clips and the links back to the
 * controller. The clips run from FadeIn to Sequence and then, on a first prestige, through Reveal
 * to Outro; Skip can cut in from any state. Control passes both ways: the controller sets triggers
 * and reads the fader's alpha and the flare's brightness, while the clips fire named events that
 * call its methods. Changing a clip's end values can therefore stall the cutscene.
 */
#include "presentation/prestige/PrestigeSequence_Controller.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Pictures.h"
#include "engine/render/ModelIcon.h"
#include "engine/ui/kit/Kit.h"
#include "hud/SortOrder.h"
#include "presentation/effects/Particles.h"
#include "presentation/prestige/LensFlare.h"

namespace plink {

using namespace kit;

namespace {

constexpr Color kNight = Color::Hex(0x1D1646);
constexpr int kPicturePixels = 640;
constexpr float kFadeSeconds = 0.4f;
constexpr float kFlareFadeSeconds = 1.2f;
// The prestige music reaches its climax this long after it starts.
constexpr float kSequenceSeconds = 8.0f;

// The head on its island under a night sky. The island dissolves into Sparks, which the head draws in.
struct Stage {
    // Both refer to widgets in the scene, so a Stage can be copied or dropped without touching
    // them.
    Widget& group;
    ParticleSystem& sparks;
};

Stage AddStage(SceneObject& root) {
    Widget& group = AddGroup({root, "Stage"});
    // Hidden until FadeIn raises it, so the stage does not show before the night sky covers the
    // scene.
    group.SetOpacity(0.0f);
    AddParticles({group, "Stars", At::Center(0, 0)}, {.picture = Pictures::Find("effects/sparkle"),
                                                      .loop = true,
                                                      .rate = 36.0f,
                                                      .shape = EmitterShape::Box,
                                                      .box = {1080.0f, 2400.0f, 0.0f},
                                                      .lifetime = {1.5f, 3.0f},
                                                      .speed = 6.0f,
                                                      .size = {14.0f, 44.0f},
                                                      .sizeOverLife = {0.0f, 1.0f, 0.0f}});
    AddImage({group, "Rays", At::Center(1500, 1500).Moved(0, 260)}, "effects/rays").SetColor(particles::kSparkBlue);
    AddIcon({group, "Island", At::Center(700, 700).Moved(0, -330)})
        .SetPicture(MakeModelIcon("CutsceneIsland", "island/sample", {.tags = {"basic"}}, {.size = kPicturePixels}));

    ParticleSettings rising = particles::Glitter(0.0f, 300.0f);
    rising.picture = Pictures::Find(kSparkIcon);
    rising.colors = {kWhite};
    rising.speed = {-260.0f, -160.0f};
    ParticleSystem& sparks = AddParticles({group, "Sparks", At::Center(0, 0).Moved(0, -280)}, rising);
    // The head shares its centre with the rays and with the flare that Build adds, so the flare
    // swells out of the head.
    AddIcon({group, "Head", At::Center(520, 520).Moved(0, 260)})
        .SetPicture(MakeModelIcon("CutsceneHead", "island/head_basic", {},
                                  {.size = kPicturePixels, .yaw = 180.0f, .pitch = 8.0f}));
    return {group, sparks};
}

AnimationClip SequenceClip(const Stage& stage, LensFlare& flare) {
    Keyframes<Vec3> tremble;
    // The beats run from 2.0 to 8.0 seconds, 0.1 apart, and the angle changes sign on each while
    // it grows. Beat 1 turns by 0.1 at 2.1 seconds, beat 2 by -0.2 at 2.2, and beat 60 by -6 at
    // 8.0, the end of the clip. A different clip length needs a different count.
    for (int beat = 0; beat <= 60; ++beat)
        tremble.Append({2.0f + 0.1f * float(beat), Vec3(0.0f, 0.0f, float(beat % 2 ? beat : -beat) * 0.1f)});
    // The lambda outlives this call and Build's local Stage, so it copies a pointer to the
    // particle system instead of capturing the stage.
    ParticleSystem* sparks = &stage.sparks;
    // The island is gone at 6.5 seconds, the flare and the zoom sound start at 6.6, and the sparks
    // stop at 7.0. The flare's last key must reach kFullFlare, because the controller waits for
    // that brightness before it moves on.
    return AnimationClip("Sequence", kSequenceSeconds)
        .Fire(0.0f, "TriggerPrestigeSequenceAudio")
        .Fire(6.6f, "TriggerZoomAudio")
        .Drive({sparks, [sparks](float rate) { sparks->m_Settings.rate = rate; }},
               {{0.5f, 0.0f}, {6.0f, 60.0f}, {7.0f, 0.0f}})
        .Scale("Island", {{1.5f, Vec3(1.0f)}, {6.5f, Vec3(0.0f), Ease::InQuad}})
        .Turn("Island", tremble)
        .Scale(
            "Head",
            {{0.0f, Vec3(1.0f)}, {6.4f, Vec3(1.4f)}, {6.9f, Vec3(1.1f)}, {kSequenceSeconds, Vec3(3.0f), Ease::InQuad}})
        .Turn("Head", tremble)
        .Scale("Rays", {{0.0f, Vec3(1.0f)}, {kSequenceSeconds, Vec3(2.4f), Ease::InQuad}})
        .Turn("Rays", {{0.0f, Vec3(0.0f)}, {kSequenceSeconds, Vec3(0.0f, 0.0f, 420.0f), Ease::InQuad}})
        .Drive({&flare, &LensFlare::SetBrightness},
               {{6.6f, 0.0f}, {kSequenceSeconds, PrestigeSequence_Controller::kFullFlare, Ease::InCubic}});
}

} // namespace

void PrestigeSequence_Controller::Build(SceneObject& root) {
    using Self = PrestigeSequence_Controller;
    auto& self = root.Add<Self>();
    Canvas& canvas = AddCanvas(root, "Cutscene", hud::kCutsceneOrder);
    Image& fader = Spot(canvas, "Fader").Add<Image>();
    fader.SetSolid(true);
    fader.SetColor(kNight.WithAlpha(0.0f));
    // The controller reads touches from Input and not from a widget, so a fader that takes them
    // does not prevent a skip.
    fader.SetTakesTouches(true);
    const Stage stage = AddStage(canvas.Owner());
    Image& glare = AddImage({canvas, "Flare", At::Center(110, 110).Moved(0, 260)}, "effects/glare");
    auto& flare = glare.Owner().Add<LensFlare>();
    flare.SetBrightness(0.0f);
    // OnStart and OnFrame use these handles without a check, so they have to be filled here.
    self.m_Fader = fader;
    self.m_LensFlare = flare;
    self.m_TapAnywhereText = AddLabel({canvas, "SkipHint", At::Bottom(120).Inset(kGap, 96)}, kOverIsland);

    // Once the flare has covered the stage, only the flare is left to fade.
    const auto leave = [&](const char* name, float seconds) {
        // The address taken from stage.group is the widget's own, not that of the local Stage, so
        // the clip can keep it. The object is destroyed at the last moment of the clip, when the
        // canvas has already faded to nothing.
        return AnimationClip(name, seconds)
            .Fire(0.0f, "ResetCamera")
            .Drive({&stage.group, &Widget::SetOpacity}, {{0.0f, 0.0f}})
            .Drive({&canvas, &Widget::SetOpacity}, {{0.0f, 1.0f}, {seconds, 0.0f}})
            .Fire(seconds, "DestroyPrestigeObject");
    };
    auto& animator = root.Add<Animator>();
    // The fader is opaque at 0.4 seconds, which is the controller's cue for the opening dialogue.
    // The stage appears between 0.2 and 0.8 seconds, so the dialogue opens while it is still
    // fading in.
    animator.AddState(
        AnimationClip("FadeIn", 2.0f * kFadeSeconds)
            .Drive({&fader, &Image::SetAlpha}, {{0.0f, 0.0f}, {kFadeSeconds, 1.0f}})
            .Drive({&stage.group, &Widget::SetOpacity}, {{kFadeSeconds / 2.0f, 0.0f}, {2.0f * kFadeSeconds, 1.0f}}));
    animator.AddState(SequenceClip(stage, flare));
    // The closing dialogue is spoken over the new island.
    animator.AddState(AnimationClip("Reveal", kFlareFadeSeconds)
                          .Fire(0.0f, "ResetCamera")
                          .Drive({&stage.group, &Widget::SetOpacity}, {{0.0f, 0.0f}})
                          .Drive({&fader, &Image::SetAlpha}, {{0.0f, 0.0f}})
                          .Drive({&glare, &Image::SetAlpha}, {{0.0f, 1.0f}, {kFlareFadeSeconds, 0.0f}}));
    // The fader drops at once so that the island lies behind the fading flare. Skip leaves it up,
    // and the night fades with the canvas. Skip has no music event either, since the controller
    // restarts the music itself.
    animator.AddState(leave("Outro", kFlareFadeSeconds)
                          .Drive({&fader, &Image::SetAlpha}, {{0.0f, 0.0f}})
                          .Fire(0.6f, "RestartBGMAudio"));
    animator.AddState(leave("Skip", kFadeSeconds));
    animator.AddTransition(Animator::kAnyState, "Skip").OnTrigger("Skip");
    animator.AddTransition(Animator::kAnyState, "Outro").OnTrigger("Outro");
    // Both the trigger and the end of the clip are needed, so a dialogue that ends at once does
    // not cut the fade short.
    animator.AddTransition("FadeIn", "Sequence").OnTrigger("Start").AtEnd();
    animator.AddTransition("Sequence", "Reveal").OnTrigger("Reveal");
    // Events are matched by text: these names must equal those given to Fire in the clips.
    animator.On("TriggerPrestigeSequenceAudio", {&self, &Self::TriggerPrestigeSequenceAudio});
    animator.On("TriggerZoomAudio", {&self, &Self::TriggerZoomAudio});
    animator.On("ResetCamera", {&self, &Self::ResetCamera});
    animator.On("RestartBGMAudio", {&self, &Self::RestartBGMAudio});
    animator.On("DestroyPrestigeObject", {&self, &Self::DestroyPrestigeObject});
    self.m_Anim = animator;
}

} // namespace plink
