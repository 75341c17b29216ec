#pragma once

#include "economy/shops/CurrentSeason.h"
#include "player_data/account/SocialNetworkEnum.h"
#include "player_data/cloud/CloudSave.h"
#include "player_data/cloud/Database.h"

#include <memory>
#include <vector>

namespace plink {

class Authentication;
class ObjectStore;
struct SaveSocialLink;
struct SocialStructure;

// The game's one door to the cloud. It names every object, reads and writes them, watches the network, keeps signing
// in until the database is ready, and passes database requests on. Answers arrive in a later frame.
class Connection : public Singleton<Connection> {
public:
    using Table = PlinkTable::TableEnum;
    // Only "missing" means that there is nothing; after "failed" the object may well exist.
    using ProcessDownloadData = Callback<const CloudRead&>;
    using ProcessUploadData = Callback<bool>;

    eHost env = eHost::DEVELOPMENT;
    Handle<Authentication> m_Auth;
    Handle<Database> m_Database;

    Connection();
    ~Connection() override;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

    // Raises OnConnectionInit, one of the inputs that the player's set-up waits for.
    void Init();
    // Whether there was a route to the cloud at most three seconds ago; not whether the cloud answers.
    bool IsInternetConnected() const { return m_IsInternetConnected; }
    bool IsDatabaseReady() const;
    // There is a network and the database is ready. Unlike IsDatabaseReady it logs nothing, so it can be polled.
    bool IsCloudAvailable() const;
    void RunCloudDatabaseAuthentication();

    // Has the kind uploaded once it has been left alone for a few seconds.
    void SetCloudSaveIsChanged(SaveFileType fileType);
    CloudSave& GetCloudSave(SaveFileType fileType) { return m_CloudSaveDict.at(static_cast<std::size_t>(fileType)); }
    // Makes the throttles anew from what the device has stored.
    void ResetCloudSaves();

    // --- Names

    static std::string GetFilename(SaveFileType enumFile);
    static std::string GetServerFilename(SaveFileType enumFile, std::string_view uid);
    static std::string GetServerMailFilename(std::string_view uid);
    static std::string GetServerMailLocalisation(std::string_view messageId);
    // Without the folder, which GetSocialObject adds.
    static std::string GetServerSocialFilename(SocialNetworkEnum type, std::string_view socialId);

    // --- Objects

    void GetObject(const std::string& filename, ProcessDownloadData processAction);
    void GetSocialObject(const std::string& filename, ProcessDownloadData action);
    // Takes the device id with ".txt". In PRODUCTION the content-delivery host answers.
    void GetUdidObject(const std::string& filename, ProcessDownloadData action);

    // The next three are for this device's own account. They send nothing, and report a failure in a later frame, for a
    // player without an id and on a permanently offline device. The first two count toward the kind's throttle.
    void UploadObject(SaveFileType saveType, const std::string& uid, std::string content,
                      ProcessUploadData action = {});
    void UploadSeasonalCurrencyData(CurrentSeason season, const std::string& uid, std::string content,
                                    ProcessUploadData action = {});
    void UploadMail(const std::string& uid, std::string content, ProcessUploadData action = {});
    // Writes any object, with no throttle and no such test: the way to write the user file of an account that is being
    // moved to this device.
    void UploadObject(const std::string& filename, std::string content, ProcessUploadData action = {});
    // Writes the bucket's keys to the debug log.
    void ListObject();

    // --- The database. While it is not ready, these send nothing and never call back: ask IsDatabaseReady first.

    void UpdateUdidData(const std::string& udid, const std::string& userId, Database::UpdateResult result = {});
    void GetUdidData(const std::string& udid, Database::ProcessData action);
    void UpdateLoginData(const std::string& userId, const std::string& udid, Database::UpdateResult result = {});
    void GetLoginData(const std::string& userId, Database::ProcessData action);
    void UpdateSocialData(SocialNetworkEnum socialType, const std::string& socialId, const SaveSocialLink& entry,
                          Database::UpdateResult action = {});
    void UpdateSocialData(SocialNetworkEnum socialType, const std::string& socialId, const SocialStructure& structure,
                          Database::UpdateResult action = {});
    // Gives the JSON of a SocialStructure.
    void GetSocialData(SocialNetworkEnum socialType, const std::string& socialId, Database::ProcessData action);

    void GetData(Table table, const std::string& userId, Database::ProcessData action);
    // With no fields it succeeds at once.
    void UpdateData(Table table, const std::string& userId, const Database::Fields& updateEntry,
                    Database::UpdateResult result = {});
    void PushData(Table table, const std::string& userId, const Database::Fields& entry,
                  Database::UpdateResult result = {});
    template <class Row>
    void InsertData(Table table, const std::string& userId, const Row& row, Database::UpdateResult result = {}) {
        if (IsDatabaseReady())
            m_Database->InsertNewData(table, env, userId, row, std::move(result));
    }
    template <class Row>
    void ReplaceData(Table table, const std::string& userId, const Row& row, Database::UpdateResult result = {}) {
        if (IsDatabaseReady())
            m_Database->ReplaceData(table, env, userId, row, std::move(result));
    }
    template <class Row>
    void UpdateData(Table table, const std::string& userId, const std::string& updateKey, const Row& updateEntry,
                    Database::UpdateResult result) {
        if (IsDatabaseReady())
            m_Database->UpdateData(table, env, userId, updateKey, updateEntry, std::move(result));
    }

    // --- Plain files on the device

    // Empty when there is no such file.
    static std::string ReadFile(const std::string& path);
    // Both create the folders on the way, and tell whether they succeeded.
    static bool OverwriteFile(const std::string& path, std::string_view value);
    static bool AppendFile(const std::string& path, std::string_view value);

private:
    static constexpr float kPollSeconds = 3.0f;

    void Initialise() override { ReportDuplicate(); }
    void UploadThrottled(SaveFileType saveType, const std::string& uid, const std::string& filename,
                         std::string content, ProcessUploadData action);
    void ListObjectsAfter(std::string marker);

    std::unique_ptr<ObjectStore> m_StoreClient;
    std::vector<CloudSave> m_CloudSaveDict;
    float m_InternetWaitTimer = kPollSeconds;
    float m_CloudDatabaseWaitTimer = kPollSeconds;
    bool m_IsInternetConnected = false;
};

} // namespace plink
