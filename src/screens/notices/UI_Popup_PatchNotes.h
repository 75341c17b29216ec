#pragma once

#include "engine/scene/Component.h"
#include "screens/notices/PatchData.h"

namespace plink {

class Image;
class UI_TextmeshWithUnderlay;

// The notes of the running version. The start-up popups show them once, and the settings screen on request.
class UI_Popup_PatchNotes : public Component {
public:
    static void Build(SceneObject& root);

    // Stores the version as viewed. The action runs when the popup has closed.
    void Init(Callback<> action);
    // Closes the popup when no row has exactly the app's version.
    void GetPatchNotes();
    void OnCloseBtnClicked();

    // The rows for every platform.
    PatchNotesItemList m_AndroidPatchNotes;

private:
    void ShowImage(const std::string& path);

    Handle<UI_TextmeshWithUnderlay> m_PatchNotesVersion, m_PatchNotes;
    Handle<Image> m_Image;
    Callback<> m_ExtraAction;
};

} // namespace plink
