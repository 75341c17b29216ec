#pragma once

#include "engine/ui/Image.h"

namespace plink {

// Switches the image on its object between pure green and the colour that it began with.
class EditorButton_ColorScript : public Component {
public:
    void ToggleColor() {
        m_Image->SetColor(m_ToggleColor ? m_OriginalColor : Color::Hex(0x00FF00));
        m_ToggleColor = !m_ToggleColor;
    }

private:
    void OnStart() override {
        m_Image = Owner().Get<Image>();
        m_OriginalColor = m_Image->GetColor();
    }

    Handle<Image> m_Image;
    Color m_OriginalColor = kWhite;
    bool m_ToggleColor = false;
};

} // namespace plink
