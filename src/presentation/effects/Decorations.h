#pragma once

#include "economy/shops/CurrentSeason.h"
#include "engine/scene/Component.h"

// Small components that each do one thing to an effect or a decoration.
namespace plink {

class MeshRenderer;

// Follows another object's position and rotation without being its child.
class FX_Constraint : public Component {
public:
    void OnFrame() override;

    Handle<SceneObject> m_Parent;
};

// Shows a sparkle on a card whose object is named after a five-star item.
class UI_FXCardSparkle : public Component {
public:
    void SparkleCheck();

    void OnStart() override { SparkleCheck(); }

    Handle<SceneObject> m_SparkleParticle;
};

// Picks the texture variant of some models.
class ColorSelector : public Component {
public:
    static void ChangeColor(const std::vector<Handle<MeshRenderer>>& renderers, int color);

    void OnStart() override { ChangeColor(m_Renderers, m_Color); }

    std::vector<Handle<MeshRenderer>> m_Renderers;
    int m_Color = 0;
};

// Shows its object during one season only.
class SeasonalComponent : public Component {
public:
    void HandleSeasonChanged();

    void OnStart() override;
    void OnDestroy() override;

    CurrentSeason m_ActiveSeason = CurrentSeason::DEFAULT;
};

// During a season, makes the particles of its object that season's currency. A missing picture is an error.
class SeasonalParticleChange : public Component {
public:
    void OnStart() override;
};

// The same for the effect of a speech bubble, which keeps its own picture if the season has none.
class BubbleSeasonParticleChange : public Component {
public:
    void OnStart() override;
};

// Shows one of several alternatives, picked anew whenever it is enabled.
class RandomizeObjectUnhide : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Handle<SceneObject>> m_ObjectList;
    Handle<SceneObject> m_SelectedObject;
};

} // namespace plink
