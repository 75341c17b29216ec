/*
 * Names the player's cloud objects, moves them to and from the bucket, and passes database
 * requests on with the current env. OnEnable opens the bucket and builds one upload throttle per
 * kind of save, and must run before any object request. OnFrame then polls the network and repeats
 * the anonymous sign-in until the database is authenticated. Uploads of a save kind report their
 * start and end to that kind's throttle, while mail and uploads by plain file name bypass it.
 * Database requests are dropped without a callback while the database is not ready.
 */
#include "player_data/cloud/Connection.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Mailbox.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "foundation/settings/Global_GameSettings.h"
#include "foundation/utilities/EnumNames.h"
#include "platform/Deployment.h"
#include "platform/Platform.h"
#include "platform/cloud/Cloud.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Authentication.h"
#include "player_data/cloud/SocialStructure.h"

#include <fmt/format.h>

namespace plink {

namespace {

// In the order of SaveFileType. "{}" stands for the season.
constexpr auto kFilenames = std::to_array<std::string_view>(
    {"uad.txt", "troops.txt", "buildings.txt", "facilities.txt", "boost.txt", "achievements.txt",
     "dailyachievements.txt", "calendar.txt", "quests.txt", "seasonalcurrency_{}.txt", "seasonalcalendar.txt",
     "prestigecurrency.txt", "islandcustomization.txt", "prestigefacilitylevel.txt", "islandheadcustomization.txt"});
// Catches a kind added without a name. It checks only the count, so a name put in the wrong place
// would still compile and send one kind's data to another's object.
static_assert(kFilenames.size() == kSaveFileTypeCount);

// Only a name with "{}" changes with the season; the others come back as they stand. A kind
// outside the table logs an error and gives an empty name.
std::string FilenameIn(CurrentSeason season, SaveFileType kind) {
    const auto index = static_cast<std::size_t>(kind);
    if (index < kFilenames.size())
        return Strings::ReplaceAll(kFilenames[index], "{}", NameOf(season));
    Logging::LogError("Unable to find filename for " + NameOf(kind));
    return {};
}

// Id "AB42" and "troops.txt" give "users/AB42/troops.txt".
std::string UserObjectKey(std::string_view uid, std::string_view filename) {
    return fmt::format("users/{}/{}", uid, filename);
}

// Serves both as the row key in the SOCIAL table and, with ".txt" added, as the object's name, so
// a change here moves both.
std::string SocialKey(SocialNetworkEnum type, std::string_view socialId) {
    return fmt::format("{}_{}", NameOf(type), socialId);
}

// LOCAL has no bucket, so all its object requests fail.
BucketAccess BucketOf(eHost env) {
    if (env == eHost::LOCAL)
        return {};
    const Deployment& settings = Platform::Settings();
    // Whatever is neither LOCAL nor DEVELOPMENT gets the production bucket, so a value added to
    // eHost would use live data unless it is handled here.
    return (env == eHost::DEVELOPMENT ? settings.development : settings.production).player;
}

// The id becomes a folder in the object key, hence the test of it as a path segment. Without an
// account manager the device counts as not offline.
bool MayUploadFor(const std::string& uid) {
    const bool isOffline = UserAccountManager::HasInstance() && UserAccountManager::Instance()->m_IsPermanentlyOffline;
    return IsRealId(uid) && IsSafeSegment(uid) && !isOffline;
}

// Like any answer, in a later frame: a caller may still be setting up what its callback undoes.
void RefuseUpload(Connection::ProcessUploadData action) {
    Engine::Get().GetMailbox()->Post([action = std::move(action)] { action(false); });
}

// True each time that the timer runs out.
bool CountDown(float& timer, float period) {
    // The timer fires only below zero and restarts from the full period, without carrying over the
    // overshoot: 0.01 less a frame of 0.016 gives -0.006, which fires and sets it back to 3.0 for
    // a period of 3.
    timer -= Time::Delta();
    if (timer >= 0.0f)
        return false;
    timer = period;
    return true;
}

} // namespace

// Both are defined here because ObjectStore is only declared in the header, and the unique_ptr
// needs the whole type to destroy it.
Connection::Connection() = default;
Connection::~Connection() = default;

// Here and not at the start, so that managers that start earlier can already mark a kind or ask for an object.
void Connection::OnEnable() {
    RegisterInstance();
    // Enabling again keeps the open bucket and the throttles with their counts. The bucket is thus
    // fixed by the env of the first enabling, whereas database requests read env at each call.
    if (m_StoreClient)
        return;
    m_StoreClient = std::make_unique<ObjectStore>(Platform::GetCloud().OpenBucket(BucketOf(env)));
    ResetCloudSaves();
}

void Connection::OnStart() {
    // Read once directly, since the first poll comes only after three seconds.
    m_IsInternetConnected = Platform::GetDevice().IsInternetReachable();
    Init();
}

void Connection::Init() {
    GlobalEvents::SendConnectionInitEvent();
}

void Connection::OnFrame() {
    if (CountDown(m_InternetWaitTimer, kPollSeconds))
        m_IsInternetConnected = Platform::GetDevice().IsInternetReachable();

    // Signing in has not succeeded until its marker is stored.
    const bool needsSignIn = m_Database && !m_Database->IsAuthenticated() && !m_Database->IsWritingMarker();
    // CountDown stands first so that the timer runs on even when no sign-in is needed. Both timers
    // start equal and lose the same time, so they run out in the same frame, and this test sees
    // the network state read just above.
    if (CountDown(m_CloudDatabaseWaitTimer, kPollSeconds) && needsSignIn && m_IsInternetConnected)
        RunCloudDatabaseAuthentication();
}

void Connection::RunCloudDatabaseAuthentication() {
    // Signing in is only half of it: the database counts as ready once it is authenticated, which
    // this marker write is for. The database is tested again because the answer comes later.
    const auto writeMarker = [this](const std::string& authUserId, eHost myEnv) {
        if (m_Database)
            m_Database->SetAuthentication(authUserId, myEnv);
    };
    if (m_Auth)
        m_Auth->CheckAuthentication(env, {this, writeMarker});
}

// Logs each time it finds the database not ready, so a caller that polls should use
// IsCloudAvailable.
bool Connection::IsDatabaseReady() const {
    if (!m_Database) {
        Logging::LogError("[UpdateData] m_Database is NULL!");
        return false;
    }
    if (!m_Database->IsAuthenticated())
        Log::Warning("[UpdateData] m_Database is not authenticated yet!");
    return m_Database->IsAuthenticated();
}

bool Connection::IsCloudAvailable() const {
    return m_IsInternetConnected && m_Database && m_Database->IsAuthenticated();
}

void Connection::SetCloudSaveIsChanged(SaveFileType fileType) {
    GetCloudSave(fileType).SetIsChanged();
}

void Connection::ResetCloudSaves() {
    // Each kind builds its own CloudSave, which reads its pending mark and last upload time from
    // the preferences. GetCloudSave indexes by enum value, so kSaveFileTypes must keep the enum's
    // order. References obtained from GetCloudSave before this call are no longer valid.
    m_CloudSaveDict = std::vector<CloudSave>(kSaveFileTypes.begin(), kSaveFileTypes.end());
}

// --- Names

std::string Connection::GetFilename(SaveFileType enumFile) {
    // Only the seasonal currency looks up the running season. Until the game settings exist, its
    // name is built with DEFAULT.
    const bool isSeasonal = enumFile == SaveFileType::SEASONAL_CURRENCY && Global_GameSettings::HasInstance();
    return FilenameIn(isSeasonal ? Global_GameSettings::Instance()->m_CurrentSeason : CurrentSeason::DEFAULT, enumFile);
}

std::string Connection::GetServerFilename(SaveFileType enumFile, std::string_view uid) {
    return UserObjectKey(uid, GetFilename(enumFile));
}

std::string Connection::GetServerMailFilename(std::string_view uid) {
    return fmt::format("mails/mail_{}.txt", uid);
}

std::string Connection::GetServerMailLocalisation(std::string_view messageId) {
    return fmt::format("mailloc/{}.txt", messageId);
}

std::string Connection::GetServerSocialFilename(SocialNetworkEnum type, std::string_view socialId) {
    return SocialKey(type, socialId) + ".txt";
}

// --- Objects

void Connection::GetObject(const std::string& filename, ProcessDownloadData processAction) {
    m_StoreClient->Get(filename, std::move(processAction));
}

void Connection::GetSocialObject(const std::string& filename, ProcessDownloadData action) {
    GetObject("social/" + filename, std::move(action));
}

void Connection::GetUdidObject(const std::string& filename, ProcessDownloadData action) {
    const std::string folder = "udid/";
    // The delivery request takes folder and name apart, while the plain one takes them joined.
    if (env == eHost::PRODUCTION)
        m_StoreClient->GetDelivered(folder, filename, std::move(action));
    else
        GetObject(folder + filename, std::move(action));
}

void Connection::UploadObject(SaveFileType saveType, const std::string& uid, std::string content,
                              ProcessUploadData action) {
    UploadThrottled(saveType, uid, GetFilename(saveType), std::move(content), std::move(action));
}

void Connection::UploadSeasonalCurrencyData(CurrentSeason season, const std::string& uid, std::string content,
                                            ProcessUploadData action) {
    // The season comes from the caller and not from the settings, so the currency of a season
    // other than the running one can still be written. All seasons share one throttle.
    const SaveFileType kind = SaveFileType::SEASONAL_CURRENCY;
    UploadThrottled(kind, uid, FilenameIn(season, kind), std::move(content), std::move(action));
}

void Connection::UploadThrottled(SaveFileType saveType, const std::string& uid, const std::string& filename,
                                 std::string content, ProcessUploadData action) {
    // Refused before StartUploading, so the throttle never waits for an upload that was not sent.
    if (!MayUploadFor(uid))
        return RefuseUpload(std::move(action));
    const auto finish = [this, saveType, action](bool isSuccess) {
        // The throttle is looked up again when the answer comes, because ResetCloudSaves may have
        // replaced it meanwhile. It is updated before the caller's action, which therefore sees
        // the new state.
        GetCloudSave(saveType).FinishUploading(isSuccess, m_IsInternetConnected);
        action(isSuccess);
    };
    // Must come before the request: the throttle notes the change count now, and changes made
    // after this point are left for a later upload.
    GetCloudSave(saveType).StartUploading();
    UploadObject(UserObjectKey(uid, filename), std::move(content), {this, finish});
}

void Connection::UploadMail(const std::string& uid, std::string content, ProcessUploadData action) {
    // This picks the overload that takes a file name, so mail has no throttle and a failed one is
    // not tried again from here.
    if (MayUploadFor(uid))
        UploadObject(GetServerMailFilename(uid), std::move(content), std::move(action));
    else
        RefuseUpload(std::move(action));
}

void Connection::UploadObject(const std::string& filename, std::string content, ProcessUploadData action) {
    // The lambda holds its own copy of the name for the warning, as the caller's string may be
    // gone when the answer comes.
    const auto finish = [filename, action](const CloudWrite& write) {
        if (!write.succeeded)
            Logging::LogWarning("[UploadObject] There is an Exception caught when uploading " + filename);
        action(write.succeeded);
    };
    m_StoreClient->Put(filename, std::move(content), {this, finish});
}

void Connection::ListObject() {
    ListObjectsAfter({});
}

// Lists one page and, from its answer, asks for the next, with the last key as marker. A page that
// ends in "users/b" and is truncated is followed by a request with marker "users/b".
void Connection::ListObjectsAfter(std::string marker) {
    const auto logPage = [this](const CloudListing& page) {
        if (!page.succeeded)
            Logging::LogError("Got Exception!");
        for (const std::string& key : page.keys)
            Logging::Log(key);
        // An empty page has no last key to go on from, so the listing ends there even if it is
        // marked as truncated.
        if (page.truncated && !page.keys.empty())
            ListObjectsAfter(page.keys.back());
    };
    m_StoreClient->List({.marker = std::move(marker)}, {this, logPage});
}

// --- The database

void Connection::UpdateUdidData(const std::string& udid, const std::string& userId, Database::UpdateResult result) {
    // The row is keyed by device id and holds the user id; UpdateLoginData writes the opposite
    // direction. The two are separate requests, so one may succeed without the other.
    if (IsDatabaseReady())
        m_Database->SetSingleStringValue(Table::UDID, env, udid, userId, std::move(result));
}

void Connection::GetUdidData(const std::string& udid, Database::ProcessData action) {
    if (IsDatabaseReady())
        m_Database->GetSingleStringValue(Table::UDID, env, udid, std::move(action));
}

void Connection::UpdateLoginData(const std::string& userId, const std::string& udid, Database::UpdateResult result) {
    if (IsDatabaseReady())
        m_Database->SetSingleStringValue(Table::LOGIN, env, userId, udid, std::move(result));
}

void Connection::GetLoginData(const std::string& userId, Database::ProcessData action) {
    if (IsDatabaseReady())
        m_Database->GetSingleStringValue(Table::LOGIN, env, userId, std::move(action));
}

void Connection::UpdateSocialData(SocialNetworkEnum socialType, const std::string& socialId,
                                  const SaveSocialLink& entry, Database::UpdateResult action) {
    UpdateSocialData(socialType, socialId, SocialStructure(entry), std::move(action));
}

void Connection::UpdateSocialData(SocialNetworkEnum socialType, const std::string& socialId,
                                  const SocialStructure& structure, Database::UpdateResult action) {
    // Replaces the row stored under the social id, so the structure must hold whatever is to be
    // kept.
    ReplaceData(Table::SOCIAL, SocialKey(socialType, socialId), structure, std::move(action));
}

void Connection::GetSocialData(SocialNetworkEnum socialType, const std::string& socialId,
                               Database::ProcessData action) {
    GetData(Table::SOCIAL, SocialKey(socialType, socialId), std::move(action));
}

void Connection::GetData(Table table, const std::string& userId, Database::ProcessData action) {
    if (IsDatabaseReady())
        m_Database->GetRawData(table, env, userId, std::move(action));
}

void Connection::UpdateData(Table table, const std::string& userId, const Database::Fields& updateEntry,
                            Database::UpdateResult result) {
    // Tested before the empty case, so even an update without fields stays unanswered while the
    // database is not ready.
    if (!IsDatabaseReady())
        return;
    if (updateEntry.empty()) {
        Logging::Log("[UpdateData] Nothing to update for : " + NameOf(table));
        // Calls back before this method returns, unlike an answer from the database, so the caller
        // must be ready for it by then.
        result(true);
        return;
    }
    m_Database->UpdateData(table, env, userId, updateEntry, std::move(result));
}

void Connection::PushData(Table table, const std::string& userId, const Database::Fields& entry,
                          Database::UpdateResult result) {
    if (IsDatabaseReady())
        m_Database->PushData(table, env, userId, entry, std::move(result));
}

// --- Plain files

std::string Connection::ReadFile(const std::string& path) {
    // A file that exists but is empty gives the same result as one that could not be read.
    return ReadWholeFile(path).value_or("");
}

bool Connection::OverwriteFile(const std::string& path, std::string_view value) {
    return !ReplaceFile(path, value);
}

bool Connection::AppendFile(const std::string& path, std::string_view value) {
    return !AppendToFile(path, value);
}

} // namespace plink
