#pragma once

#include "economy/boosts/BoostType.h"
#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

// What the island shows while a boost runs. The boost shows the object that carries its ability.
namespace plink {

class Animator;
class BoostController;

// Automatic tapping: the head hovers and spins to its own music for a while.
class SpecialAbility1 : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    Handle<Animator> m_HqRotations;
    Handle<Animator> m_HqTranslations;
    // Seconds after which it hides its object.
    float m_DestroyDelay = 21.0f;

private:
    void SetAnimating(bool animating);

    float m_DestroyCountDown = 0.0f;
};

// The instant payout: a burst that hides its object again.
class SpecialAbility2 : public Component {
public:
    void OnEnable() override { m_DisableCountDown = m_DisableDelay; }
    void OnFrame() override;

    float m_DisableDelay = 0.5f; // seconds

private:
    float m_DisableCountDown = 0.0f;
};

// The raised tap income: a backdrop that keeps facing the way that the camera does.
class SpecialAbility3 : public Component {
public:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    // Shown along with it; may be absent.
    Handle<SceneObject> m_BokehFx;
};

// Makes a child from a template whenever a boost of one type starts.
class SpawnObjectOnActivateBoost : public Component {
public:
    void HandleBoostActivated(BoostController& boostData);
    void HandleBoostEnded(BoostController& boostData);

    void OnCreate() override;
    void OnDestroy() override;

    ObjectTemplate m_ObjectToSpawn;
    BoostType m_BoostType = BoostType::BOOST_AUTOTAP;
    bool m_DestroyOnEnd = true;

private:
    Handle<SceneObject> m_InstantiatedObject;
};

} // namespace plink
