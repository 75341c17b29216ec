#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Canvas;
class Image;
class ScrollView;

// The hand that taps on whatever the player should touch next, amid a spreading ring. Its object stands at the middle
// of that thing. It draws over all that shares the thing's layer, reaches in from above near the screen's lower edge,
// and hides while the thing is scrolled out of view or a panel covers it. It takes no touches.
class TutorialPointer : public Component {
public:
    static void Build(SceneObject& root);

    // The list that has scrolled its thing out of view, or null.
    ScrollView* HidingList() const;
    // The top panel lies over the thing where the pointer is.
    bool IsCovered() const;
    // Smaller, and reaching in from the right onto the thing's right side, so that a caption under it stays readable.
    void ReachFromTheRight(bool fromTheRight);
    // Whether the object is a hand that shows now, without a search of its components.
    static bool IsShownHand(const SceneObject& object);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAnimate() override;

    Handle<Canvas> m_Canvas;
    Handle<SceneObject> m_Wrist;
    Handle<Image> m_Hand;
    Handle<Image> m_Ring;
    bool m_FromTheRight = false;
};

} // namespace plink
