/*
 * Drives the models of the test bench from the keyboard. OnStart gathers them, sets them up and
 * stores a template and a place for each; OnFrame then turns keys into clips, steps, turns or
 * animator parameters, and makes destroyed models again. testObjects and tempStorage are matched
 * by index, so after the start neither may be reordered or resized alone. In Singular mode only
 * the model at childNumber is meant to be active.
 */
#include "devtools/animation/Ruvo_AnimTester.h"

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/Logging.h"
#include "foundation/utilities/EnumNames.h"
#include "presentation/sound/Audio_BuildingData.h"
#include "world/raids/TowerComponent.h"
#include "world/troops/DeathAndDamage_UnitData.h"
#include "world/troops/Troop_Controller.h"

#include <fmt/format.h>

namespace plink {
namespace {

constexpr int kClipKeys = 6;
// The keys from this one on, counted from 0, complain of a model without clips.
constexpr std::size_t kFirstComplainingKey = 4;
constexpr float kDegreesPerSecond = 100.0f;
constexpr int kModeText = 1, kBlankText = 2, kNameText = 3;

// Falls back to the model itself if it has no tower or the tower has no top part. The result is
// null where the chosen object has no animator.
Animator* AnimatorOf(const SceneObject& model) {
    const auto* tower = model.GetInChildren<TowerComponent>();
    return (tower && tower->m_Top ? *tower->m_Top : model).Get<Animator>();
}

std::vector<const AnimationClip*> ClipsOf(const SceneObject& model) {
    const Animator* animator = AnimatorOf(model);
    return animator ? animator->Clips() : std::vector<const AnimationClip*>();
}

// A model leaves the voice limit whenever it is hidden.
void LetSound(const SceneObject& model) {
    if (auto* audio = model.Get<Audio_Data>()) {
        audio->m_CanPlayAudio = true;
        audio->RegisterToAudioDataController(true);
    }
}

// Hidden models are left out, or they would act on the key when they are next shown.
template <class T>
std::vector<T*> ShownInScene() {
    std::vector<T*> found = Scenes::ActiveRoot().GetAllInChildren<T>();
    std::erase_if(found, [](const T* component) { return !component->Owner().IsActive(); });
    return found;
}

// Triggers are set this way too, with the default of 1. A missing part or animator is passed over,
// so callers need not check.
void SetParameter(const SceneObject* part, std::string_view name, float value = 1.0f) {
    if (auto* animator = part ? part->Get<Animator>() : nullptr)
        animator->SetFloat(name, value);
}

void Show(const Handle<Text>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

} // namespace

void Ruvo_AnimTester::OnStart() {
    if (testObjects.empty())
        testObjects.assign(Owner().Children().begin(), Owner().Children().end());
    // SetupAnimations dereferences each entry, so empty ones go first.
    std::erase(testObjects, nullptr);
    if (testObjects.empty())
        return;
    SetupAnimations();
    StartUpUI();
    // Comes last, as a filled tempStorage is what lets OnFrame work. In Singular mode the current
    // model has by then been moved to the origin, and that is the place stored for it.
    StoreTemp();
}

void Ruvo_AnimTester::OnFrame() {
    if (tempStorage.empty())
        return;
    GetKeyboardInput();
    CheckForDestroy();
    // The current model can still be gone here, if it had no template to be made from.
    if (testType == Mode::Singular && testObjects[childNumber]) {
        const Animator* animator = AnimatorOf(*testObjects[childNumber]);
        const AnimationClip* clip = animator ? animator->CurrentClip() : nullptr;
        Show(animFrame, clip ? "Playing " + clip->Name() : "");
    }
}

void Ruvo_AnimTester::SetupAnimations() {
    for (const Handle<SceneObject>& model : testObjects) {
        Logging::Log(model->Name());
        if (testType == Mode::Singular) {
            model->SetActive(false);
            continue;
        }
        LetSound(*model);
        if (const auto clips = ClipsOf(*model); !clips.empty())
            Logging::Log(clips.front()->Name());
    }
    // All are hidden by now, so this leaves just the current one on show.
    if (testType == Mode::Singular)
        ShowCurrentModel();
}

void Ruvo_AnimTester::StartUpUI() {
    Show(UI_Texts[kModeText], NameOf(testType));
    if (testType == Mode::Multiples) {
        Show(UI_Texts[kBlankText], " ");
        Show(UI_Texts[kNameText], " ");
        Show(animName, "");
        Show(animFrame, "");
    }
}

void Ruvo_AnimTester::StoreTemp() {
    for (const Handle<SceneObject>& model : testObjects) {
        // A model whose name matches no template gets an empty recipe, and CheckForDestroy then
        // leaves its place vacant.
        const auto recipe = std::ranges::find(m_ModelTemplates, model->Name(), &ObjectTemplate::name);
        tempStorage.push_back(
            {recipe == m_ModelTemplates.end() ? ObjectTemplate() : *recipe, model->Position(), model->Rotation()});
    }
}

void Ruvo_AnimTester::ChangeSingularAnimation(Direction direction) {
    if (testObjects.empty())
        return;
    if (testObjects[childNumber])
        testObjects[childNumber]->SetActive(false);
    const int count = int(testObjects.size());
    // Stepping back adds count - 1, because % of a negative number can be negative in C++: with 5
    // models, 0 goes back to (0 + 4) % 5 = 4, and 4 goes forward to 5 % 5 = 0.
    childNumber = (childNumber + (direction == kNextOrRight ? 1 : count - 1)) % count;
    ShowCurrentModel();
}

void Ruvo_AnimTester::ShowCurrentModel() {
    SceneObject* model = testObjects[childNumber].Get();
    if (!model)
        return;
    model->SetActive(true);
    model->SetPosition(Vec3(0.0f));
    LetSound(*model);
    UpdateModelName();
}

void Ruvo_AnimTester::UpdateModelName() {
    const SceneObject& model = *testObjects[childNumber];
    Show(UI_Texts[kNameText], model.Name());
    // The numbers match the keys, which start at 1: clips Idle and Walk read "1:Idle   2:Walk".
    // Clips after the sixth have no key and are left out.
    std::vector<std::string> keys;
    for (const AnimationClip* clip : ClipsOf(model))
        if (keys.size() < kClipKeys)
            keys.push_back(fmt::format("{}:{}", keys.size() + 1, clip->Name()));
    Show(animName, fmt::format("{}", fmt::join(keys, "   ")));
}

void Ruvo_AnimTester::GetKeyboardInput() {
    for (int index = 0; index < kClipKeys; ++index)
        if (Input::WasKeyReleased(Key('1' + index)))
            PlayClip(index);
    if (testType == Mode::Singular && Input::WasKeyReleased(Key::Up))
        ChangeSingularAnimation(kPreviousOrLeft);
    if (testType == Mode::Singular && Input::WasKeyReleased(Key::Down))
        ChangeSingularAnimation(kNextOrRight);
    // Turning goes on while a key is held, whereas the other keys act once, on release.
    if (Input::IsKeyHeld(Key::Left))
        RotateObject(kPreviousOrLeft);
    if (Input::IsKeyHeld(Key::Right))
        RotateObject(kNextOrRight);
    if (Input::WasKeyReleased(Key('M'))) {
        MoveAI();
        std::ranges::for_each(ShownInScene<DeathAndDamage_UnitData>(), &DeathAndDamage_UnitData::PlayDeathFX);
    }
    if (Input::WasKeyReleased(Key('N')))
        StopMove();
    if (Input::WasKeyReleased(Key('P')))
        TowerFire();
    if (Input::WasKeyReleased(Key('L')))
        TowerDie();
    if (Input::WasKeyReleased(Key('K')))
        Alert();
}

void Ruvo_AnimTester::CheckForDestroy() {
    for (int index = 0; index < int(testObjects.size()); ++index) {
        const StoredModel& stored = tempStorage[index];
        if (testObjects[index] || !stored.recipe)
            continue;
        SceneObject& model = *Instantiate(stored.recipe, &Owner());
        testObjects[index] = model;
        model.SetPosition(stored.position);
        model.SetRotation(testType == Mode::Multiples ? stored.rotation : kNoRotation);
        // In Singular mode a new model is hidden unless it is the current one, to keep a single
        // model on show.
        if (testType == Mode::Multiples)
            LetSound(model);
        else if (index == childNumber)
            ShowCurrentModel();
        else
            model.SetActive(false);
    }
}

std::vector<SceneObject*> Ruvo_AnimTester::ModelsOnShow() const {
    std::vector<SceneObject*> models;
    for (int index = 0; index < int(testObjects.size()); ++index)
        if (testObjects[index] && (testType == Mode::Multiples || index == childNumber))
            models.push_back(testObjects[index].Get());
    return models;
}

// A key beyond a model's clips does nothing to it. The complaint is logged only in Multiples mode,
// for a model without clips, from key 5 on, which is index 4.
void Ruvo_AnimTester::PlayClip(std::size_t index) {
    for (const SceneObject* model : ModelsOnShow()) {
        const auto clips = ClipsOf(*model);
        if (index < clips.size())
            AnimatorOf(*model)->Play(clips[index]->Name());
        else if (clips.empty() && testType == Mode::Multiples && index >= kFirstComplainingKey)
            Logging::Log("error!");
    }
}

void Ruvo_AnimTester::RotateObject(Direction direction) {
    // Scaled by the frame time, so the speed does not depend on the frame rate: a frame of 0.02 s
    // turns the model by 2 degrees, and a full turn takes 3.6 s.
    const Quat turn = AngleAxis(kDegreesPerSecond * Time::Delta(), direction == kNextOrRight ? kUp : -kUp);
    for (SceneObject* model : ModelsOnShow())
        model->SetLocalRotation(model->LocalRotation() * turn);
}

void Ruvo_AnimTester::SetWalking(float walking) {
    // Unlike the tower and alert signals, this reaches hidden models too. Those without a
    // Troop_Controller are passed over.
    for (const Handle<SceneObject>& model : testObjects)
        if (model && model->Get<Troop_Controller>())
            SetParameter(model.Get(), "Walking", walking);
}

void Ruvo_AnimTester::SignalTowers(std::string_view parameter) {
    for (const TowerComponent* tower : ShownInScene<TowerComponent>()) {
        SetParameter(tower->m_Top.Get(), parameter);
        SetParameter(tower->m_Base.Get(), parameter);
    }
}

void Ruvo_AnimTester::Alert() {
    // The scene builder gives an Alert state to the models that have this same component.
    for (const Audio_BuildingData* building : ShownInScene<Audio_BuildingData>())
        SetParameter(&building->Owner(), "Alert");
}

} // namespace plink
