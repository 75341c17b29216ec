/*
 * Shows the notes whose version matches the running app. Build loads the table and lays out an
 * empty popup; Init then keeps the caller's action, records the version as viewed and fills in the
 * texts and picture. When no row matches, the popup closes itself through the same path as the
 * close button, so the caller's action runs either way. Init must therefore follow Build, and it
 * may close the popup before it returns.
 */
#include "screens/notices/UI_Popup_PatchNotes.h"

#include "engine/assets/Pictures.h"
#include "foundation/Logging.h"
#include "foundation/text/TextTable.h"
#include "hud/panels/PanelBackKey.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

void UI_Popup_PatchNotes::Build(SceneObject& root) {
    auto& popup = root.Add<UI_Popup_PatchNotes>();
    // Read anew for each popup and complete before Init searches it.
    popup.m_AndroidPatchNotes = PatchNotesItemList::FromRows(TextTable::Load("text/patch_notes.tsv", '\t'));
    const auto panel = AddPanel<UI_Button>(root, kDialog, Localised("PATCH_NOTES_HEADER"));
    panel.close.OnClick({&popup, &UI_Popup_PatchNotes::OnCloseBtnClicked});
    // Ties the back key to the close button, so leaving that way goes through OnCloseBtnClicked
    // too and the action is not skipped.
    PanelBackKey::Of(root).Presses(panel.close);

    Widget& heading = AddRow({panel.body, "Heading", At::Top(80)});
    AddIcon({heading, "Icon", At::Left(80)}, HudPicture("News"));
    popup.m_PatchNotesVersion = UI_TextmeshWithUnderlay::On(AddLabel({heading, "Version", At::Left(kFit)}, kHeading));
    const Image& well = AddCard({panel.body, "Notes", At::Top(680)}, Surface::Well);
    // Picture and text share the scrolled content, so they move together and long notes do not
    // outgrow the well.
    Widget& content = *AddScrollList({well, "List", At::Fill().Inset(kScreenMargin, kWideGap)}).m_Content;
    popup.m_Image = AddIcon({content, "Image", At::Top(256)});
    popup.m_PatchNotes = UI_TextmeshWithUnderlay::On(AddLabel({content, "Text", At::Top(kFit)}, kBody.Left()));
}

void UI_Popup_PatchNotes::Init(Callback<> action) {
    Logging::Log("[UI_Popup_PatchNotes] Init");
    // Has to be stored before GetPatchNotes, which may close the popup and run it during this very
    // call.
    m_ExtraAction = std::move(action);
    // First, since a popup without notes closes at once, and its action may ask whether they have been seen.
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    // Writes only when the stored version differs, so opening the notes again from the settings
    // does not store the same value.
    if (const std::string& version = Platform::GetDevice().AppVersion(); preferences.GetViewedPatchNotes() != version) {
        Logging::Log("[UI_Popup_PatchNotes] Init - Update viewedPatchNotes version to " + version);
        preferences.SetViewedPatchNotes(version);
    }
    GetPatchNotes();
}

void UI_Popup_PatchNotes::GetPatchNotes() {
    const std::vector<PatchData>& rows = m_AndroidPatchNotes.m_ItemList;
    // Compares the whole version text, so a row for "1.2" does not serve an app that calls itself
    // "1.2.0". The first match wins, and the row's device is not looked at.
    const auto row = std::ranges::find(rows, Platform::GetDevice().AppVersion(), &PatchData::version);
    if (row == rows.end()) {
        Logging::LogError("[LoadPatchData] Unable to find correct patch notes!");
        return OnCloseBtnClicked();
    }
    m_PatchNotesVersion->SetText("V." + row->version);
    m_PatchNotes->SetText(row->GetContent());
    ShowImage(row->image);
}

// An empty path is normal and hides the picture silently. A path that finds nothing is logged as
// an error and hides it as well, so the notes can still be read.
void UI_Popup_PatchNotes::ShowImage(const std::string& path) {
    const Picture picture = path.empty() ? Picture() : Pictures::Find(path);
    if (!picture && !path.empty())
        Logging::LogError("Failed to load sprite: " + path);
    m_Image->SetPicture(picture);
    Show(m_Image, bool(picture));
}

void UI_Popup_PatchNotes::OnCloseBtnClicked() {
    Close(*this);
    // Takes the action out of the member before running it, so a further close finds it empty and
    // the caller is not told twice.
    std::exchange(m_ExtraAction, {})();
}

} // namespace plink
