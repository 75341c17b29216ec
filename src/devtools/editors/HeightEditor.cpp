/*
 * Shows a panel for one object and writes typed heights back to it. Edit fills and opens the
 * panel; each frame then applies the number while Return is held and moves the panel to the
 * object's place on the screen.
 */
#include "devtools/editors/HeightEditor.h"

#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "foundation/text/Strings.h"

namespace plink {

void HeightEditor::Edit(SceneObject& object) {
    m_Edited = object;
    // Later heights change only y in this copy, so x and z stay as they were when editing began.
    m_PrevTilePos = object.Position();
    m_TileDataText->SetText(object.Name());
    m_HeightField->SetText(Strings::ToText(m_PrevTilePos.y));
    Owner().SetActive(true);
}

void HeightEditor::OnFrame() {
    if (!m_Edited)
        return;
    if (Input::IsKeyHeld(Key::Enter))
        UpdateHeight();
    if (!Camera::Main())
        return;
    // It stays on the screen, or a height that sends the object out of view could not be taken back.
    const Rect panel = Owner().GetWidget()->ScreenRect();
    // The bounds are the distances from the pivot to the panel's edges. For a panel 200 high with
    // its pivot at 1.15, y runs from 230 to the screen's height plus 30.
    const Vec2 pivot(Owner().Position());
    const Vec2 wanted(Camera::Main()->WorldToScreenPoint(m_Edited->Position()));
    Owner().SetPosition({glm::clamp(wanted, pivot - panel.min, Screen::Size() - (panel.max - pivot)), 0.0f});
}

void HeightEditor::UpdateHeight() {
    const std::optional<float> height = Strings::ParseFloat(m_HeightField->GetText());
    if (!m_Edited || !height)
        return;
    m_PrevTilePos.y = *height;
    m_Edited->SetPosition(m_PrevTilePos);
}

} // namespace plink
