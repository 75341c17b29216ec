#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace plink {

class Image;
class Picture;
class Text;
class Widget;

// The "What is this?" box: a picture and its explanation, or the guide to the list filters' signs. The next press
// anywhere closes it.
class UI_PlinkTooltip : public Component {
public:
    // Hidden at first.
    static UI_PlinkTooltip& Build(SceneObject& canvas);

    // An id that contains "FILTER" shows the guide.
    void SetTooltipData(const std::string& localizationText, const Picture& refSprite);

private:
    struct FixedText {
        Handle<Text> text;
        const char* textId;
    };

    void OnFrame() override;

    void BuildFilterGuide(Widget& guide);

    // The title and the guide's texts.
    std::vector<FixedText> m_FixedTexts;
    Handle<Text> m_TooltipText;
    Handle<Image> m_ImageRef;
    Handle<SceneObject> m_NonFilterTooltip, m_FilterTooltip;
    std::int64_t m_FilledInFrame = 0;
};

} // namespace plink
