#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string_view>

namespace plink {

class Text;

// A text in the world that rises, fades and then hides its object: an amount that the island has paid.
//
// However near the camera comes, its letters stand no taller on the screen than m_MaxLetterHeight, and those that
// show at once are kept apart, each later one giving way to those before it (ArrangeAll).
class FloatingTextFXScript : public Component {
public:
    // Starts its life again.
    void SetText(std::string_view text);
    // Also shows it and puts it back at its parent's origin, whatever the flag says.
    void SetText(std::string_view text, bool resetPos);
    // Changes what it says and nothing else, for an amount that grows while it shows.
    void ChangeText(std::string_view text);
    // False for good once its first life has ended.
    bool IsAlive() const { return m_IsAlive; }
    // Seconds since it was last set.
    float Age() const { return m_TimeElapsed; }

    // Where it shows on the screen, in pixels, and the height of its letters there; none while its object is hidden
    // or behind the camera.
    std::optional<Rect> ShownRect() const;
    std::optional<float> ShownLetterHeight() const;

    // Sizes and places every floating text that shows, in the order in which they were set, once the camera has moved:
    // clear of one another and of what shows over the world (Canvas::KeepLabelsInWorldClearOf).
    static void ArrangeAll();
    // Of the screen's edges, in canvas units: every text stands whole at least this far inside them.
    static constexpr float kEdgeMargin = 8.0f;

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Handle<Text> m_TextLabel;
    float m_FloatSpeed = 1.0f; // units a second, at its full size
    float m_Lifetime = 0.5f;   // seconds
    // In canvas units, like every text of the screen: the size of the top bar's counters, a little less.
    float m_MaxLetterHeight = 46.0f;

private:
    void KeepToLargestSize();
    // Moves it along the screen by that many pixels, and gives where it then shows.
    Rect MoveOnScreen(Rect shown, Vec2 pixels);

    float m_TimeElapsed = 0.0f;
    bool m_IsAlive = true;
    std::uint64_t m_Birth = 0;
};

} // namespace plink
