#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Button;
class Image;
class UI_TextmeshWithUnderlay;

// Dims a button, with its label and icon, while it cannot be pressed. Any of the three may be absent.
class ButtonScript : public Component {
public:
    void SetClickable(bool isClickable);

    Handle<Button> m_Button;
    Handle<UI_TextmeshWithUnderlay> m_Text;
    Handle<Image> m_Icon;
};

} // namespace plink
