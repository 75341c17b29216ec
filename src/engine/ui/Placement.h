#pragma once

#include "engine/core/Math.h"

namespace plink {

// As a width or a height: whatever the widget's text or layout needs.
inline constexpr float kFit = -1.0e9f;

// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float x, float y) : Insets(x, y, x, y) {}
    constexpr Insets(float left, float top, float right, float bottom)
        : left(left), top(top), right(right), bottom(bottom) {}

    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
    Rect Grow(const Rect& rect) const { return {rect.min - Vec2(left, bottom), rect.max + Vec2(right, top)}; }
};

// Where a widget lies in its parent, in canvas units with y up. Start from one of the functions in At:
//
//     At::TopRight(96, 96).Inset(32)      a square, 32 from the corner
//     At::Bottom(120).Inset(32, 0)        a band along the bottom, 32 short of each side
//     At::Center(600, kFit).Moved(0, 80)  as tall as its content, a little above the middle
struct Placement {
    // Fractions of the parent from its bottom left. Along an axis on which they differ, the widget stretches.
    Vec2 anchorMin{0.0f}, anchorMax{1.0f};
    // The fraction of the widget at which its object stands; it turns and scales about this point.
    Vec2 pivot{0.5f};
    // From the anchors to the pivot.
    Vec2 position{0.0f};
    // Added to the distance between the anchors.
    Vec2 size{0.0f};
    // Placed by its anchors even when the parent has a layout.
    bool floating = false;

    constexpr bool Fits(int axis) const { return size[axis] < kFit / 2.0f; }
    constexpr bool Stretches(int axis) const { return anchorMin[axis] != anchorMax[axis]; }

    // Keeps that far from the parent's edges: all four, (x, y), or (left, top, right, bottom).
    constexpr Placement Inset(float all) const { return Inset(all, all); }
    constexpr Placement Inset(float x, float y) const { return Inset(x, y, x, y); }
    constexpr Placement Inset(float left, float top, float right, float bottom) const {
        Placement result = Moved(left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y);
        result.size = {size.x - (Stretches(0) ? left + right : 0.0f), size.y - (Stretches(1) ? top + bottom : 0.0f)};
        return result;
    }
    constexpr Placement Moved(float x, float y) const {
        return {anchorMin, anchorMax, pivot, {position.x + x, position.y + y}, size, floating};
    }
    // The position then says where this point of the widget goes.
    constexpr Placement Pivoted(float x, float y) const {
        return {anchorMin, anchorMax, {x, y}, position, size, floating};
    }
    constexpr Placement Floating() const { return {anchorMin, anchorMax, pivot, position, size, true}; }
};

// The usual placements.
struct At {
    static constexpr Placement Fill() { return {}; }
    // Between two points given as fractions of the parent.
    static constexpr Placement Between(Vec2 min, Vec2 max) { return {min, max}; }

    // Bands across the whole parent.
    static constexpr Placement Top(float height) { return Across(1.0f, height); }
    static constexpr Placement Middle(float height) { return Across(0.5f, height); }
    static constexpr Placement Bottom(float height) { return Across(0.0f, height); }
    static constexpr Placement Left(float width) { return Upright(0.0f, width); }
    static constexpr Placement Right(float width) { return Upright(1.0f, width); }

    // Boxes of a fixed size.
    static constexpr Placement TopLeft(float width, float height) { return Point({0.0f, 1.0f}, width, height); }
    static constexpr Placement TopCenter(float width, float height) { return Point({0.5f, 1.0f}, width, height); }
    static constexpr Placement TopRight(float width, float height) { return Point({1.0f, 1.0f}, width, height); }
    static constexpr Placement MiddleLeft(float width, float height) { return Point({0.0f, 0.5f}, width, height); }
    static constexpr Placement Center(float width, float height) { return Point({0.5f, 0.5f}, width, height); }
    static constexpr Placement MiddleRight(float width, float height) { return Point({1.0f, 0.5f}, width, height); }
    static constexpr Placement BottomLeft(float width, float height) { return Point({0.0f, 0.0f}, width, height); }
    static constexpr Placement BottomCenter(float width, float height) { return Point({0.5f, 0.0f}, width, height); }
    static constexpr Placement BottomRight(float width, float height) { return Point({1.0f, 0.0f}, width, height); }
    static constexpr Placement Point(Vec2 anchor, float width, float height) {
        return {anchor, anchor, anchor, {0.0f, 0.0f}, {width, height}};
    }

private:
    static constexpr Placement Across(float y, float height) {
        return {{0.0f, y}, {1.0f, y}, {0.5f, y}, {0.0f, 0.0f}, {0.0f, height}};
    }
    static constexpr Placement Upright(float x, float width) {
        return {{x, 0.0f}, {x, 1.0f}, {x, 0.5f}, {0.0f, 0.0f}, {width, 0.0f}};
    }
};

} // namespace plink
