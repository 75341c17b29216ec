#include "presentation/tutorial/TutorialPointer.h"

#include "engine/animation/Curve.h"
#include "engine/core/Time.h"
#include "engine/input/Pointer.h"
#include "engine/scene/RunningSet.h"
#include "engine/ui/kit/Kit.h"
#include "hud/panels/UI_Panel.h"
#include "presentation/dialogue/UI_DialogueScript.h"

namespace plink {

using namespace kit;

namespace {

constexpr float kHandSize = 184.0f;
constexpr float kRingSize = 200.0f;
// As fractions of the hand's picture, from its bottom left.
constexpr Vec2 kFingertip{0.41f, 0.94f};
constexpr float kLeanDegrees = 25.0f;
constexpr double kTapSeconds = 0.9;
// The share of a tap at which the finger is down, and how far from the middle it then is and at most gets. It stays a
// little off, so that a button's text can be read.
constexpr float kDownPhase = 0.3f;
constexpr float kNearest = 20.0f;
constexpr float kFarthest = 64.0f;
// Reaching in from the right: the hand's turn, its size, and how far right of the middle it points, in canvas units.
constexpr float kFromTheRightDegrees = 70.0f;
constexpr float kFromTheRightScale = 0.7f;
constexpr float kFromTheRightOffset = 34.0f;

} // namespace

void TutorialPointer::Build(SceneObject& root) {
    auto& pointer = root.Add<TutorialPointer>();
    pointer.m_Canvas = Spot::On(root, At::Center(kRingSize, kRingSize).Floating()).Add<Canvas>();
    pointer.m_Ring = AddIcon({root, "Ring"}, "UI/UIAssets/Tutorial/Pulse");
    pointer.m_Wrist = AddGroup({root, "Wrist"}).Owner();
    const Placement hand = At::Center(kHandSize, kHandSize).Pivoted(kFingertip.x, kFingertip.y);
    pointer.m_Hand = AddIcon({*pointer.m_Wrist, "Hand", hand}, "UI/UIAssets/Tutorial/Hand");
}

bool TutorialPointer::IsShownHand(const SceneObject& object) {
    return std::ranges::any_of(RunningSet<TutorialPointer>::All(),
                               [&object](const TutorialPointer* hand) { return &hand->Owner() == &object; });
}

void TutorialPointer::OnEnable() {
    RunningSet<TutorialPointer>::Join(this);
}

void TutorialPointer::OnDisable() {
    RunningSet<TutorialPointer>::Leave(this);
}

void TutorialPointer::OnAnimate() {
    // A layer of its own, just over the one that it hangs in, also frees it from a list's clipping.
    m_Canvas->SetSortOrder(m_Canvas->SortOrderAbove() + 1);
    // While a dialogue is open, or a panel lies over what it points at, that cannot be touched.
    m_Canvas->SetOpacity(HidingList() || UI_DialogueScript::IsAnyOpen() || IsCovered() ? 0.0f : 1.0f);

    const bool fromAbove = Owner().Position().y < (kHandSize + kFarthest) * Canvas::PixelsPerUnit();
    m_Wrist->SetLocalEuler({0.0f, 0.0f,
                            m_FromTheRight ? kFromTheRightDegrees
                            : fromAbove    ? 180.0f - kLeanDegrees
                                           : kLeanDegrees});

    const float phase = float(std::fmod(Time::SinceStart() / kTapSeconds, 1.0));
    const bool comingDown = phase < kDownPhase;
    const float spread = comingDown ? 1.0f : (phase - kDownPhase) / (1.0f - kDownPhase);
    const float lift = comingDown ? 1.0f - phase / kDownPhase : spread;
    m_Hand->SetAnchoredY(-Lerp(kNearest, kFarthest, Eased(Ease::Smooth, lift)));
    m_Ring->Owner().SetLocalScale(Lerp(0.3f, 1.0f, Eased(Ease::OutQuad, spread)));
    m_Ring->SetAlpha(1.0f - spread * spread);
}

void TutorialPointer::ReachFromTheRight(bool fromTheRight) {
    m_FromTheRight = fromTheRight;
    const float scale = fromTheRight ? kFromTheRightScale : 1.0f;
    m_Wrist->SetLocalScale(scale);
    Owner().GetWidget()->SetAnchoredPosition({fromTheRight ? kFromTheRightOffset : 0.0f, 0.0f});
}

// What lies over the thing is the top panel, or its backdrop, unless the thing is on that panel.
bool TutorialPointer::IsCovered() const {
    const SceneObject* panel = UI_Panel::HasInstance() ? UI_Panel::Instance()->TopPanel() : nullptr;
    if (!panel || Owner().IsWithin(*panel))
        return false;
    const SceneObject* touched = Pointer::WidgetAt(Vec2(Owner().Position()));
    const SceneObject* backdrop = UI_Panel::Instance()->GetFirstDarkenedObject();
    return touched && (touched->IsWithin(*panel) || (backdrop && touched->IsWithin(*backdrop)));
}

ScrollView* TutorialPointer::HidingList() const {
    ScrollView* list = Owner().GetInParents<ScrollView>();
    return list && !list->m_Viewport->ContainsScreenPoint(Vec2(Owner().Position())) ? list : nullptr;
}

} // namespace plink
