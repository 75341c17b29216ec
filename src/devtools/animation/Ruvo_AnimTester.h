#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

class Animator;
class Text;

// A test bench for the animations of the models below its object, worked from the keyboard:
//
//     1 to 6  play a clip             up, down  previous or next model     left, right  turn
//     M       walk, and death effects     N  stop      P  towers fire      L  towers die      K  alert
//
// A tower is animated through its top part. A model that is removed comes back at once.
class Ruvo_AnimTester : public Component {
public:
    enum class Mode { Singular, Multiples };
    // For a step through the models, and for a turn.
    enum Direction { kPreviousOrLeft, kNextOrRight };

    void ChangeSingularAnimation(Direction direction);
    void RotateObject(Direction direction);
    void MoveAI() { SetWalking(1.0f); }
    void StopMove() { SetWalking(0.0f); }
    void TowerFire() { SignalTowers("Fire"); }
    void TowerDie() { SignalTowers("Die"); }
    void Alert();

    Mode testType = Mode::Singular;
    // Any may be absent. Element 1 shows the mode and element 3 the current model's name.
    std::array<Handle<Text>, 4> UI_Texts;
    // The current model's clips by their keys, and the one that it plays.
    Handle<Text> animName, animFrame;
    // Unless the scene lists them, the children.
    std::vector<Handle<SceneObject>> testObjects;
    // A model that is removed is made again from the one that has its name.
    std::vector<ObjectTemplate> m_ModelTemplates;
    // The current model, in Singular mode.
    int childNumber = 0;
    // Whether the towers were last told to fire; no key reads it yet.
    bool fireState = false;

private:
    struct StoredModel {
        ObjectTemplate recipe;
        Vec3 position;
        Quat rotation;
    };

    void OnStart() override;
    void OnFrame() override;

    void SetupAnimations();
    void StartUpUI();
    void StoreTemp();
    void ShowCurrentModel();
    void UpdateModelName();
    void GetKeyboardInput();
    void CheckForDestroy();

    // The current model, or all of them in Multiples mode.
    std::vector<SceneObject*> ModelsOnShow() const;
    void PlayClip(std::size_t index);
    void SetWalking(float walking);
    static void SignalTowers(std::string_view parameter);

    std::vector<StoredModel> tempStorage;
};

} // namespace plink
