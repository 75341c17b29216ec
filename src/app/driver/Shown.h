#pragma once

#include "app/driver/Command.h"

#include <iosfwd>
#include <optional>

// What the driver can see on the screen. A target is a quoted text, which matches any shown text that contains it, or
// the name of a widget or a touchable 3D object. "Row/Buy" is a Buy anywhere below a Row.
namespace plink::Shown {

bool Has(const Command::Word& target);
// Whether a widget of that name is shown with a text that contains the given one.
bool HasWithText(const Command::Word& target, std::string_view text);
// Where a touch reaches the target, scrolling it into view if need be. A text that is exactly the quoted one is
// preferred, and then the first that can be pressed. Fails the command, saying why, if none can.
Vec2 TouchPoint(const Command::Word& target);
std::optional<Vec2> FindTouchPoint(const Command::Word& target);
// Where the tutorial's pointer points; none while it is absent, or lies beneath a panel or a dialogue.
std::optional<Vec2> FindPointer();
// Where each widget that can be pressed right now is.
std::vector<Vec2> TouchPoints();
// One line for each text that shows a raw id or reaches outside its box.
std::vector<std::string> TextFaults();
void Dump(std::ostream& out);

} // namespace plink::Shown
