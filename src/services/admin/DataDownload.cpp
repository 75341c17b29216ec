#include "services/admin/DataDownload.h"

#include "engine/ui/kit/Kit.h"
#include "foundation/Logging.h"
#include "platform/cloud/CloudNames.h"
#include "platform/storage/Files.h"
#include "player_data/cloud/Connection.h"
#include "services/admin/AdminManager.h"
#include "services/admin/Bucket.h"
#include "services/admin/UserIdLists.h"

#include <fmt/format.h>

namespace plink {

namespace {

// The files have all of every line.
constexpr int kMostLinesShown = 50;
constexpr std::size_t kLongestLineShown = 600;

} // namespace

void DataDownload::OnEnable() {
    closeButton->OnClicked.Add(this, &DataDownload::OnCloseButtonClicked);
    prevButton->OnClicked.Add(this, &DataDownload::OnPrevButtonClicked);
    nextButton->OnClicked.Add(this, &DataDownload::OnNextButtonClicked);
    for (int slot = 0; slot < maxItem; ++slot)
        idButtonList[slot]->OnClicked.Add(this, [this, slot] { OnIDButtonClicked(slot); });
}

void DataDownload::OnDisable() {
    for (const auto& button : {closeButton, prevButton, nextButton})
        button->OnClicked.RemoveAll(this);
    for (const auto& button : idButtonList)
        button->OnClicked.RemoveAll(this);
}

void DataDownload::Init(eHost env) {
    chosenEnv = env;
    fileArray = UserIdLists::Files(env);
    maxPage = std::max(1, (int(fileArray.size()) + maxItem - 1) / maxItem);
    pageParent->SetActive(maxPage > 1);
    m_TitleText->SetText("User Data: " + UserIdLists::FolderOf(env).filename().string());
    m_StatusText->SetText(fileArray.empty() ? "No lists yet. List the user ids first." : "Choose a list to download.");
    CheckPage();
}

void DataDownload::OnCloseButtonClicked() {
    if (!isDisableButton)
        AdminManager::Instance()->PopPanel(kName);
}

// --- Pages

void DataDownload::TurnPage(int pages) {
    if (isDisableButton)
        return;
    currentPage += pages;
    CheckPage();
}

void DataDownload::CheckPage() {
    currentPage = std::clamp(currentPage, 1, maxPage);
    prevButton->Owner().SetActive(currentPage > 1);
    nextButton->Owner().SetActive(currentPage < maxPage);
    pageNumber->SetText(std::to_string(currentPage));
    InitIdButton();
}

void DataDownload::InitIdButton() {
    for (int slot = 0; slot < maxItem; ++slot) {
        Button& button = *idButtonList[slot];
        const int file = FileIndexOf(slot);
        button.Owner().SetActive(file < std::ssize(fileArray));
        if (!button.Owner().IsActiveSelf())
            continue;
        button.Icon()->Owner().SetActive(downloadedFileIndex.contains(file));
        button.Label()->SetText(fmt::format("[{}] {} - {}", slot, fileArray[file].filename().string(), file));
    }
}

// --- Downloading

void DataDownload::OnIDButtonClicked(int index) {
    if (isDisableButton)
        return;
    const std::filesystem::path& list = fileArray.at(FileIndexOf(index));
    std::optional<std::vector<std::string>> ids = UserIdLists::Read(list);
    if (!ids) {
        m_StatusText->SetText(list.filename().string() + " is not a list of user ids.");
        return;
    }
    downloadedFileIndex.insert(FileIndexOf(index));
    InitIdButton();

    isDisableButton = true;
    uidList = std::move(*ids);
    std::erase_if(uidList, std::not_fn(UserIdLists::IsListable));
    loop = 0;
    m_TotalSaved = 0;
    source = UserIdLists::DownloadFolderOf(chosenEnv) / list.stem();
    // Saving a file tries again, and reports a failure.
    std::error_code ignored;
    std::filesystem::create_directories(source, ignored);
    m_UserLines->m_Content->Owner().DestroyChildren();
    DownloadNext();
}

void DataDownload::DownloadNext() {
    isDisableButton = loop < uidList.size();
    if (!isDisableButton) {
        m_StatusText->SetText(fmt::format("Saved {} of {} user files.", m_TotalSaved, uidList.size()));
        return;
    }
    m_StatusText->SetText(fmt::format("Downloading {} of {}...", loop + 1, uidList.size()));
    AdminManager::Instance()->m_Bucket->GetObject(chosenEnv,
                                                  Connection::GetServerFilename(SaveFileType::USER, uidList[loop]),
                                                  {this, &DataDownload::SaveUserLine});
}

// A user whose file is missing or cannot be read is passed over.
void DataDownload::SaveUserLine(const CloudRead& read) {
    const std::string& uid = uidList[loop++];
    if (read.IsFound() && !read.text.empty()) {
        if (const std::error_code error = ReplaceFile(source / (uid + ".txt"), read.text + "\n")) {
            Logging::LogError(fmt::format("[DataDownload] {}.txt cannot be written: {}", uid, error.message()));
        } else {
            ++m_TotalSaved;
            ShowUserLine(uid, read.text);
        }
    }
    DownloadNext();
}

void DataDownload::ShowUserLine(const std::string& uid, std::string_view line) {
    SceneObject& lines = m_UserLines->m_Content->Owner();
    Text& label = kit::AddLabel({lines, "UserLine", At::Top(kFit)}, kit::kCaption.Colored(kit::kInk).Left());
    label.SetLiteral(true);
    label.SetText(fmt::format("{}: {}", uid, line.substr(0, kLongestLineShown)));
    label.Owner().SetAsFirstSibling();
    if (lines.ChildCount() > kMostLinesShown)
        lines.Child(kMostLinesShown).Destroy();
}

} // namespace plink
