#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string_view>

namespace plink {

class Image;
class UI_Button;
class UI_TextmeshWithUnderlay;
namespace kit {
class Spot;
}

// The gold button of every purchase: a caption, the price beside its currency, and what the purchase gains. It can be
// pressed in every state; its colours tell whether the purchase would go ahead.
class BuyButton : public Component {
public:
    // Its object carries the UI_Button too. The caption and the gain are lines of their own: hide those that are not
    // needed, and the rest are centred. All three lines want a height of about 150.
    static BuyButton& Add(const kit::Spot& spot, std::string_view currencyIcon);

    void SetOpen(bool isOpen);

    Handle<UI_Button> m_Button;
    Handle<UI_TextmeshWithUnderlay> m_CaptionText, m_CostText;
    // Hidden at first.
    Handle<UI_TextmeshWithUnderlay> m_GainText;
    Handle<Image> m_CurrencyIcon;
    // While it is open.
    Color m_CaptionColor = Color::Hex(0x473925);
    Color m_GainColor = Color::Hex(0x73461B);
};

} // namespace plink
