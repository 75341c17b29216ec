/*
 * Keeps the index of the chosen option and shows that option in the caption. A click builds a
 * temporary object under the topmost widget, with a cover for touches and the list of buttons. A
 * choice closes that object first and then goes through SetValue, which updates the caption before
 * it raises the notice.
 */
#include "engine/ui/Dropdown.h"

#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"

namespace plink {

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list would still offer the old options.
    Close();
    m_Options = std::move(options);
    m_Value = 0;
    ShowValue();
}

void Dropdown::SetValue(int index) {
    // The exchange stands last, so a refused index leaves m_Value alone: with 3 options, both -1
    // and 3 stop before it.
    if (index < 0 || index >= int(m_Options.size()) || std::exchange(m_Value, index) == index)
        return;
    ShowValue();
    OnValueChanged.Raise(index);
}

std::string_view Dropdown::SelectedOption() const {
    return m_Options.empty() ? std::string_view() : m_Options[m_Value];
}

void Dropdown::OnDisable() {
    Close();
    Control::OnDisable();
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable() && !m_Options.empty() && m_BuildList)
        Open();
}

void Dropdown::Open() {
    Widget* root = &GetWidget();
    while (Widget* parent = root->ParentWidget())
        root = parent;

    // A touch beside the list lands on this cover and closes it.
    SceneObject& cover = root->Owner().AddChild("DropdownList");
    cover.Add<Canvas>().SetSortOrder(std::numeric_limits<int>::max());
    cover.Add<Button>().OnClicked.Add(this, &Dropdown::Close);
    m_OpenList = cover;

    Widget& list = m_BuildList(cover, *this);
    int index = 0;
    for (Button* option : list.Owner().GetAllInChildren<Button>()) {
        // Each handler takes its number as it is made, 0 for the first button, so the buttons must
        // be found in the order of the options.
        option->OnClicked.Add(this, [this, chosen = index++] {
            Close();
            SetValue(chosen);
        });
    }

    // Below the control, and moved up as far as it would reach off the screen.
    const Rect control = GetWidget().ScreenRect();
    const Vec2 corner = control.min / Canvas::PixelsPerUnit();
    const float height = list.Size().y;
    // A control whose lower edge is at 100 with a list 300 high gives -200, which is raised to 0;
    // an edge at 500 gives 200.
    list.Place(At::BottomLeft(control.Size().x / Canvas::PixelsPerUnit(), height)
                   .Moved(corner.x, std::max(0.0f, corner.y - height)));
}

void Dropdown::Close() {
    if (SceneObject* list = std::exchange(m_OpenList, nullptr).Get())
        list->Destroy();
}

void Dropdown::ShowValue() {
    if (m_Caption)
        m_Caption->SetText(SelectedOption());
}

} // namespace plink
