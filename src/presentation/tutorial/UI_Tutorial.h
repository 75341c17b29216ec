#pragma once

#include "engine/scene/Component.h"
#include "hud/panels/PanelEnum.h"

#include <vector>

namespace plink {

class Text;
class UI_Button;
class Widget;

// A help panel that explains one area of the game in a few pages, which lie side by side on a strip. A tap turns to
// the next one, and from the last back to the first.
class UI_Tutorial : public Component {
public:
    // Makes it the template of each of the five help panels.
    static void RegisterPanels();

    // Fills it with the pages of that panel.
    void Initialise(PanelEnum panelEnum);
    void PressClose();
    void ClickOnImage();
    void ScrollToPage();
    void ScrollToPageButton(int index);
    // Where the pointer belongs: on the pages, and from the last of them on the way out.
    SceneObject& ReturnTutorialAnchor() const;

    // Whether turning a page moves the tutorial's pointer.
    bool m_ShowClickAnchor = true;

private:
    static constexpr float kPageWidth = 720.0f;

    static void Build(SceneObject& root);

    void OnEnable() override;
    void OnDisable() override;

    bool IsOnLastPage() const { return m_CurrentPage == std::ssize(m_pageNotation) - 1; }
    void SetPageNotation();

    Handle<Text> m_Title;
    Handle<Widget> m_ScrollRectContent, m_Marks;
    // One mark for each page.
    std::vector<Handle<UI_Button>> m_pageNotation;
    Handle<SceneObject> m_PageAnchor, m_ExitAnchor;
    int m_CurrentPage = 0;
};

} // namespace plink
