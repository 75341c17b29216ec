#pragma once

#include "engine/input/Pointer.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace plink {

class Image;

// One bubble over a troop or a building. A press pays Rudar, or seasonal currency during a season; otherwise it goes
// when its time is up.
class UI_SpeechBubble : public Component, public PointerListener {
public:
    static void Build(SceneObject& root);

    void Initialize(SceneObject& anchor, float lifeTime, bool isTroop);

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void PaySeasonalCurrency() const;
    void PayRudar() const;
    void End();

    Handle<SceneObject> m_Body;
    Handle<Image> m_DisplayImage;
    std::vector<Picture> m_SpeechSprite;
    Handle<SceneObject> m_Anchor;
    float m_SpeechBubbleLifetime = 0.0f;
    bool m_IsTroop = false;
};

} // namespace plink
