/*
 * Builds a stage on which both readouts have something to show. The audio controller and its
 * overlay share the camera's object, the sounding models join that controller, and a performer
 * gets an animator together with its readout. The card at the bottom writes straight into the
 * fields of these components, which is why they are built before it.
 */
#include "devtools/overlays/OverlaysScene.h"

#include "devtools/overlays/AnimationDebugOutputScript.h"
#include "devtools/overlays/AudioDebugOverlay.h"
#include "devtools/stage/ToolStage.h"
#include "devtools/stage/ToolWidgets.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "presentation/models/ItemModels.h"
#include "presentation/sound/Audio_Data.h"
#include "presentation/sound/Audio_DataController.h"
#include "world/troops/TroopBuilder.h"

namespace plink {

using namespace kit;

namespace {

constexpr const char* kClips[] = {"troop_idle", "troop_walk", "troop_greet", "troop_fire", "troop_spawn"};
// One more than may sound at once.
constexpr Vec3 kCrowd[] = {{-1.3f, 0.0f, 0.0f}, {-0.3f, 0.0f, 0.0f}, {0.7f, 0.0f, 0.0f}, {-1.4f, 0.0f, 2.6f}};
constexpr Vec3 kBuildingPlace{0.4f, 0.0f, 2.6f};
constexpr Vec3 kPerformerPlace{-0.3f, 0.0f, -1.7f};
constexpr float kFacingCamera = 160.0f;

// A ring of states that answers to the readout's three switches.
void AddDebugAnimator(SceneObject& object) {
    auto& animator = object.Add<Animator>();
    for (const char* clip : kClips)
        animator.AddState(clip, AnimationClip::Load(clip));
    // The index wraps round, so troop_spawn at 4 leads to troop_idle at 0. Each clip gets three
    // ways out: to the next on the trigger, to the next at its end, or back to itself at its end.
    for (std::size_t i = 0; i < std::size(kClips); ++i) {
        const char* next = kClips[(i + 1) % std::size(kClips)];
        animator.AddTransition(kClips[i], next).OnTrigger("NextDebug");
        animator.AddTransition(kClips[i], next).If("AutoTransitNext").AtEnd();
        animator.AddTransition(kClips[i], kClips[i]).If("LoopAnims").AtEnd();
    }
}

AnimationDebugOutputScript& AddPerformer(SceneObject& root) {
    const ItemModel& troop = ItemModels::Troops().front();
    SceneObject& performer = root.AddChild("Performer");
    performer.SetPosition(kPerformerPlace);
    performer.SetEuler({0.0f, kFacingCamera, 0.0f});
    AddTroopModel(performer, troop.recipe, troop.variant);
    // Goes on the same object as the readout, whose OnStart looks for the animator on its owner.
    AddDebugAnimator(performer);
    return performer.Add<AnimationDebugOutputScript>();
}

void AddSounding(SceneObject& root, Audio_DataController& controller, const ItemModel& item, Vec3 place) {
    // Expects an id that ExhibitOfItem finds and a template with an Audio_Data on its root.
    SceneObject& object = *Instantiate(ExhibitOfItem(item.id), &root);
    object.SetPosition(place);
    object.SetEuler({0.0f, kFacingCamera, 0.0f});
    Audio_Data& audio = *object.Get<Audio_Data>();
    // Set before AddToList, so that the audio has its type when it joins the controller.
    audio.m_typeName = item.id;
    controller.AddToList(audio);
}

// The listener holds a reference to field, so field has to outlive it; here each field is a member
// of the owner handed over with it. The toggle takes the present value before the listener is
// added.
void AddSwitch(Widget& grid, const char* name, const char* caption, Component& owner, bool& field) {
    Toggle& toggle = AddToggle({grid, name}, caption);
    toggle.SetOn(field);
    toggle.OnValueChanged.Add(&owner, [&field](bool on) { field = on; });
}

} // namespace

void BuildOverlaysScene(SceneObject& root) {
    SceneObject& camera = AddStageCamera(root, {0.0f, 6.0f, -5.5f}, {0.0f, 0.0f, -0.1f}).Owner();
    auto& audio = camera.Add<Audio_DataController>();
    audio.isDebugging = true;
    camera.Add<AudioDebugOverlay>();
    AddStageFloor(root, 5);
    for (const Vec3& place : kCrowd)
        AddSounding(root, audio, ItemModels::Troops().front(), place);
    AddSounding(root, audio, ItemModels::Buildings().front(), kBuildingPlace);
    AnimationDebugOutputScript& readout = AddPerformer(root);

    Image& card = AddCard({AddCanvas(root, "Controls", kToolOrder), "Card", At::Bottom(kFit).Inset(kGap)});
    card.SetLayout(Layout::Column(kGap).Padded(kWideGap));
    Widget& grid = AddToolGrid({card, "Switches", At::Top(kFit)});
    AddSwitch(grid, "LoopAnims", "Loop clips", readout, readout.LoopAnims);
    AddSwitch(grid, "AutoTransitNext", "Go on at the end", readout, readout.AutoTransitNext);
    AddSwitch(grid, "AudioOverlay", "Audio overlay", audio, audio.isDebugging);
    // A button and not a toggle, since the readout clears the flag once it has sent the trigger.
    AddToolButton({grid, "NextAnim"}, ButtonColor::Blue, "Next clip").OnClick({&readout, [&readout] {
                                                                                   readout.NextAnim = true;
                                                                               }});
}

} // namespace plink
