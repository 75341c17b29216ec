/*
 * Scrolls content in a viewport along one axis by an offset that is 0 at the start and Range() at
 * the end. The offset is not stored but read from the content's position, and drags, the wheel,
 * jumps and coasting all write it through SetOffset. Drag events move the content at once;
 * OnAfterAnimation then measures the speed of the drag or lets the content coast, and updates the
 * thumb and raises OnScrolled if the offset or the range has changed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"

namespace plink {

namespace {

constexpr float kWheelUnitsPerNotch = 140.0f;
// Rates per second of exponential approach.
constexpr float kFriction = 2.6f;
// Much stronger than kFriction, so a fling that runs past an end soon dies out.
constexpr float kFrictionBeyondEnd = 28.0f;
constexpr float kSpringBack = 14.0f;
constexpr float kVelocitySmoothing = 24.0f;
// Units a second.
constexpr float kRestingSpeed = 12.0f;
constexpr float kSnapDistance = 0.5f;
// How far a drag can pull the content beyond an end.
constexpr float kMaxStretch = 220.0f;
constexpr float kShortestThumb = 64.0f;

// The share left after that time. Two half steps multiply to the same share as one whole step, so
// the decay does not depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

// Nears kMaxStretch without reaching it: a small excess moves the content about half as far, and
// one of 440 gives 220 * 440 / 880 = 110.
float Resisted(float excess) {
    return kMaxStretch * excess / (std::abs(excess) + 2.0f * kMaxStretch);
}

} // namespace

float ScrollView::VerticalPosition() const {
    // This position counts from the bottom and the offset from the top: with a range of 400, an
    // offset of 100 reads as 0.75.
    return 1.0f - Progress();
}

void ScrollView::SetVerticalPosition(float position) {
    JumpTo((1.0f - position) * Range());
}

float ScrollView::HorizontalPosition() const {
    return Progress();
}

void ScrollView::SetHorizontalPosition(float position) {
    JumpTo(position * Range());
}

void ScrollView::Reveal(Widget& widget) {
    const Rect onScreen = widget.ScreenRect();
    const Rect rect{m_Viewport->ScreenToLocal(onScreen.min), m_Viewport->ScreenToLocal(onScreen.max)};
    const Rect& view = m_Viewport->LocalRect();
    const float beforeStart = m_Horizontal ? view.min.x - rect.min.x : rect.max.y - view.max.y;
    const float beyondEnd = m_Horizontal ? rect.max.x - view.max.x : view.min.y - rect.min.y;
    // Scrolls on no further than brings the widget's start to the view's start, so one too large
    // for the view shows its beginning. In a view 200 high, a widget from 150 to 450 below the top
    // gives min(250, 150) = 150.
    JumpTo(Offset() + std::min(std::max(beyondEnd, 0.0f), -beforeStart));
}

float ScrollView::Offset() const {
    if (!m_Content)
        return 0.0f;
    const Rect& content = m_Content->LocalRect();
    const Rect& view = m_Viewport->LocalRect();
    const Vec3& position = m_Content->Owner().LocalPosition();
    // Compares the content's local position with the viewport's rectangle, which takes both to be
    // in one space.
    return m_Horizontal ? view.min.x - (position.x + content.min.x) : position.y + content.max.y - view.max.y;
}

float ScrollView::Range() const {
    const int axis = m_Horizontal ? 0 : 1;
    return m_Content ? std::max(0.0f, m_Content->Size()[axis] - m_Viewport->Size()[axis]) : 0.0f;
}

float ScrollView::Progress() const {
    return InverseLerp(0.0f, Range(), Offset());
}

void ScrollView::SetOffset(float offset) {
    if (!m_Content)
        return;
    const float change = offset - Offset();
    const Vec2 movement = m_Horizontal ? Vec2(-change, 0.0f) : Vec2(0.0f, change);
    m_Content->SetAnchoredPosition(m_Content->AnchoredPosition() + movement);
}

void ScrollView::JumpTo(float offset) {
    StopMovement();
    // A NaN fails the comparison and so ends at 0 as well.
    SetOffset(offset > 0.0f ? std::min(offset, Range()) : 0.0f);
}

float ScrollView::PointOf(const PointerEvent& event) const {
    const Vec2 point = m_Viewport->ScreenToLocal(event.position);
    // Signed so that it grows as the finger moves left or up, the ways in which the offset grows.
    return m_Horizontal ? -point.x : point.y;
}

void ScrollView::OnCreate() {
    if (Widget* widget = Owner().GetWidget())
        widget->SetTakesTouches(true);
}

void ScrollView::OnDisable() {
    m_DraggingTouch.reset();
    StopMovement();
}

void ScrollView::OnDragPress(const PointerEvent&) {
    StopMovement();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    m_DraggingTouch = event.touchId;
    // With an offset of 100 and the finger at 300 the grip is -200; a finger at 350 then asks for
    // 150, so the content keeps pace with it.
    m_Grip = Offset() - PointOf(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_DraggingTouch != event.touchId)
        return;
    const float pulled = m_Grip + PointOf(event);
    const float within = std::clamp(pulled, 0.0f, Range());
    SetOffset(within + Resisted(pulled - within));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (m_DraggingTouch == event.touchId)
        m_DraggingTouch.reset();
}

bool ScrollView::OnWheel(float notches) {
    JumpTo(Offset() - notches * kWheelUnitsPerNotch);
    return true;
}

void ScrollView::OnAfterAnimation() {
    const float seconds = Time::Delta();
    if (!m_Content || seconds <= 0.0f)
        return;
    // The smoothed speed is what Coast starts from on release. At 60 frames a second about 0.67 of
    // the old value is kept each frame, so a finger that rests before lifting leaves little of it.
    if (m_DraggingTouch)
        m_Velocity = Lerp((Offset() - m_LastOffset) / seconds, m_Velocity, Decay(kVelocitySmoothing, seconds));
    else
        Coast(seconds);

    // The range counts too, as content that grows or shrinks changes the thumb even when the
    // offset stands still.
    if (Offset() == m_LastOffset && Range() == m_LastRange)
        return;
    m_LastOffset = Offset();
    m_LastRange = Range();
    PlaceThumb();
    OnScrolled.Raise();
}

void ScrollView::Coast(float seconds) {
    const float start = Offset();
    const float offset = start + m_Velocity * seconds;
    const float within = std::clamp(offset, 0.0f, Range());
    // Only the part beyond an end springs back: at 60 frames a second, 100 becomes about 79 in one
    // frame.
    const float excess = (offset - within) * Decay(kSpringBack, seconds);
    m_Velocity *= Decay(excess == 0.0f ? kFriction : kFrictionBeyondEnd, seconds);
    if (std::abs(m_Velocity) < kRestingSpeed)
        StopMovement();

    const float target = std::abs(excess) < kSnapDistance ? within : within + excess;
    // Less than this is rounding, and chasing it would raise a notice in every frame.
    constexpr float kSmallestMove = 0.01f;
    if (std::abs(target - start) > kSmallestMove)
        SetOffset(target);
}

void ScrollView::PlaceThumb() {
    if (!m_Thumb)
        return;
    m_Thumb->Owner().SetActive(m_LastRange > 0.0f);
    if (m_LastRange <= 0.0f)
        return;
    const float track = m_Thumb->ParentWidget()->Size().y;
    // The thumb takes the share of the track that the view takes of the content: a track and a
    // view of 400 with content of 1600 give 100.
    const float length = std::max(kShortestThumb, track * m_Viewport->Size().y / m_Content->Size().y);
    m_Thumb->SetHeight(length);
    // Runs from 0 at the start down to length - track at the end: a thumb of 100 on a track of 400
    // stands at -150 halfway.
    m_Thumb->SetAnchoredY((length - track) * Progress());
}

} // namespace plink
