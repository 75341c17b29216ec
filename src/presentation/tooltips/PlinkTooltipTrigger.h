#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Image;
class Widget;

// Opens the "What is this?" box when its widget is pressed.
class PlinkTooltipTrigger : public Component, public PointerListener {
public:
    // The box shows the text and, beside it, the image's picture.
    static PlinkTooltipTrigger& On(Widget& widget, std::string textId, Image* image = nullptr);

    std::string m_LocalizationTextString = "TEST";
    Handle<Image> m_RefImage;

private:
    void OnPointerDown(const PointerEvent& event) override;
};

} // namespace plink
