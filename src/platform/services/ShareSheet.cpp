/*
 * Turns a picture file into an offer with two ways to pass it on, opening its folder or the file
 * itself, and has Sheets present it. The file is read only when the sheet is built, so a scripted
 * result, which replaces that step, never touches the disk.
 */
#include "platform/services/ShareSheet.h"

#include "engine/render/Bitmap.h"
#include "platform/device/Desktop.h"
#include "platform/services/sheets/ShareSheetView.h"
#include "platform/services/sheets/Sheets.h"
#include "platform/storage/Files.h"

namespace plink {

void ShareSheet::ShareFile(const std::filesystem::path& file, const std::string& title, const std::string& target,
                           Callback<bool> reply) {
    if (!IsTargetInstalled(target))
        return m_Sheets.Decline(std::move(reply), false);

    const auto opening = [this](const std::filesystem::path& path) {
        return [this, path] { return m_Desktop.Open(path); };
    };
    // An absolute path still holds if the working directory changes before the build, and gives
    // even a bare "a.png" a folder to open.
    auto build = [this, file = std::filesystem::absolute(file), title, opening](SceneObject& root,
                                                                                Callback<bool> finish) {
        // An unreadable file is decoded as an empty string. An empty bitmap costs only the
        // preview.
        Bitmap bitmap = Bitmap::Decode(ReadWholeFile(file).value_or(""));
        const ShareOffer offer{.preview = bitmap.IsEmpty() ? Picture() : Picture::FromBitmap(std::move(bitmap)),
                               .title = title,
                               .location = file,
                               .ways = {{"OpenFolder", "SHEET_SHARE_OPEN_FOLDER", opening(file.parent_path())},
                                        {"OpenPicture", "SHEET_SHARE_OPEN_PICTURE", opening(file)}}};
        BuildShareSheet(root, m_Sheets.Texts(), offer, std::move(finish));
    };
    m_Sheets.Present<bool>(Sheets::ScriptedOr<bool>(m_Scripted, std::move(build)), std::move(reply), false);
}

} // namespace plink
