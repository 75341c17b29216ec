#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

// What is on the screen, for the test driver and for tests.
namespace plink {

class SceneObject;

struct VisibleWidget {
    SceneObject* object = nullptr;
    // In screen pixels, cut to the screen and to what clips it; empty when it is scrolled out of view.
    Rect rect;
    // For a Text: what it says, without markup.
    std::string text;
    // For a Text: it reaches outside its box.
    bool overflows = false;
    // For a Text: a line ends inside a word.
    bool breaksWord = false;
    // For a Text of the game's own, not one that a player or a mail wrote: it is cut short with an ellipsis.
    bool cut = false;
    // It takes touches and has a running listener that is not a disabled control, and no widget at or above it is
    // switched off (Widget::SetInteractable). Something may still cover it: see Pointer::ListenerAt.
    bool pressable = false;
};

enum class OutOfView { Skip, Include };

// The shown widgets in the order of drawing, without wholly transparent groups and texts.
std::vector<VisibleWidget> ListVisibleWidgets(OutOfView outOfView = OutOfView::Skip);
// Moves every scroll view above the object so that its widget shows.
void ScrollIntoView(SceneObject& object);

} // namespace plink
