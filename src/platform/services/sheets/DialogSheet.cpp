/*
 * Builds a dialog's frame and returns its body for the caller to fill; the close button and a
 * component watching the Escape key share one cancel callback.
 */
#include "platform/services/sheets/DialogSheet.h"

#include "engine/input/Input.h"
#include "engine/ui/kit/Kit.h"

namespace plink {

Widget& DialogSheet::Build(SceneObject& root, const std::string& title, Callback<> cancel) {
    auto& canvas = kit::AddCanvas(root, "Dialog", 0);
    kit::AddBackdrop({canvas, "Backdrop"});
    const auto panel = kit::AddPanel(canvas.Owner().AddChild("Panel"), kit::kDialog, title);
    panel.close.Owner().SetName("CloseSheet");
    // Has to come before `cancel` is moved into the component.
    panel.close.OnClicked.Add(cancel);
    root.Add<DialogSheet>(std::move(cancel));
    return panel.body;
}

void DialogSheet::OnFrame() {
    if (Input::WasKeyPressed(Key::Escape))
        m_Cancel();
}

} // namespace plink
