#include "services/admin/AdminHome.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "foundation/text/Strings.h"
#include "platform/cloud/CloudNames.h"
#include "services/admin/AdminManager.h"
#include "services/admin/Bucket.h"
#include "services/admin/DataDownload.h"
#include "services/admin/SendMail.h"
#include "services/admin/UserIdLists.h"

#include <fmt/format.h>

namespace plink {

namespace {

constexpr const char* kUsersFolder = "users";

// The ids in a page of "users/<id>/" that are new. A page begins with the marker's own folder, and before that with any
// folder whose name goes on from the marker with a "-", since that sorts before "/".
std::vector<std::string> IdsAfter(const std::string& marker, const std::vector<std::string>& page) {
    const std::string markerFolder = fmt::format("{}/{}/", kUsersFolder, marker);
    std::vector<std::string> ids;
    for (const std::string& folder : page) {
        const std::vector<std::string> names = Strings::Split(folder, "/");
        if (names.size() >= 2 && UserIdLists::IsListable(names[1]) && (marker.empty() || folder > markerFolder))
            ids.push_back(names[1]);
    }
    return ids;
}

} // namespace

void AdminHome::OnEnable() {
    sendMailBtn->OnClicked.Add(this, &AdminHome::OnSendMailBtnClicked);
    getUserIdDevBtn->OnClicked.Add(this, &AdminHome::OnGetUserIdBtnClicked);
    getUserIdLiveBtn->OnClicked.Add(this, &AdminHome::OnGetUserIdLIVEBtnClicked);
    getDataDevBtn->OnClicked.Add(this, [this] { OnGetDataBtnClicked(eHost::DEVELOPMENT); });
    getDataLiveBtn->OnClicked.Add(this, [this] { OnGetDataBtnClicked(eHost::PRODUCTION); });
}

void AdminHome::OnDisable() {
    for (const auto& button : {sendMailBtn, getUserIdDevBtn, getUserIdLiveBtn, getDataDevBtn, getDataLiveBtn})
        button->OnClicked.RemoveAll(this);
}

void AdminHome::Init() {
    // Writing a file tries again, and reports a failure.
    std::error_code ignored;
    for (const eHost env : {eHost::DEVELOPMENT, eHost::PRODUCTION})
        std::filesystem::create_directories(UserIdLists::DownloadFolderOf(env), ignored);
}

void AdminHome::OnSendMailBtnClicked() {
    if (!sendMail || sendMail->IsDestroyRequested())
        sendMail = AdminManager::Instance()->CreatePanel<SendMail>(SendMail::kName, *Owner().Parent());
    if (sendMail)
        sendMail->Init(defaultUserId->GetText());
}

void AdminHome::OnGetDataBtnClicked(eHost env) {
    if (auto* download = AdminManager::Instance()->CreatePanel<DataDownload>(DataDownload::kName, *Owner().Parent()))
        download->Init(env);
}

// --- Listing

void AdminHome::ListAllUserId(eHost env) {
    nextMarker.clear();
    m_TotalListed = 0;
    SetListing(true);
    RequestPage(env);
}

void AdminHome::RequestPage(eHost env) {
    m_ListingStatus->SetText(fmt::format("Listing... {} so far", m_TotalListed));
    const auto handlePage = [this, env](const std::vector<std::string>& page) {
        if (WriteUserId(page, env) && std::ssize(page) >= maxNumber)
            return RequestPage(env);
        SetListing(false);
        m_ListingStatus->SetText(
            fmt::format("User ids written to {}: {}", UserIdLists::FolderOf(env).filename().string(), m_TotalListed));
    };
    AdminManager::Instance()->m_Bucket->GetObjectListByMarkerAndLimit(env, kUsersFolder, nextMarker, maxNumber,
                                                                      {this, handlePage});
}

bool AdminHome::WriteUserId(const std::vector<std::string>& page, eHost env) {
    const std::vector<std::string> ids = IdsAfter(nextMarker, page);
    if (ids.empty() || !UserIdLists::Write(env, nextMarker, ids))
        return false;
    nextMarker = ids.back();
    m_TotalListed += ids.size();
    return true;
}

void AdminHome::SetListing(bool isRunning) {
    getUserIdDevBtn->SetInteractable(!isRunning);
    getUserIdLiveBtn->SetInteractable(!isRunning);
}

} // namespace plink
