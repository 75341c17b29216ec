/*
 * Stores changed kinds of the player's record on the device and uploads them to the cloud, driven
 * by the frame step. A change only sets marks; the next frame step stores the marked kinds and
 * then lets each kind's throttle or interval decide about its upload. A running recovery takes the
 * whole frame step for itself. The regular uploads also wait for m_LastSaveUserDataReady, which a
 * saved device link or a successful upload of the user file can set.
 */
#include "engine/core/Time.h"
#include "foundation/Logging.h"
#include "foundation/time/TimeUtility.h"
#include "foundation/utilities/EnumNames.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/cloud/Connection.h"
#include "player_data/cloud/UserStructure.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "player_data/saves/LoadingSavingInterface.h"
#include "services/analytics/Halyard_AnalyticsInterface.h"

#include <algorithm>

namespace plink {

namespace {

constexpr float kHQAnalyticsDelaySeconds = 5.0f;
constexpr float kNoInternetWaitSeconds = 60.0f;

} // namespace

void UserAccountManager::OnFrame() {
    if (m_IsRecoveryInProgress) {
        StartRecoveryInUpdate();
        return;
    }
    if (!IsUserDataReady())
        return;
    UpdateHQAnalytics();
    // Before the uploads, because some of their texts are built from what the device has stored.
    SaveMarkedKinds(UserData::LastUpdated::Stamp);
    // The account step also runs in permanent offline mode; only the cloud pass below is left out
    // then.
    UpdateAccountStep();
    if (!m_IsPermanentlyOffline)
        CheckSaveToCloud();
}

// --- Marks

void UserAccountManager::MarkChanged(std::initializer_list<SaveFileType> kinds) {
    for (const SaveFileType kind : kinds)
        MarkProgress(kind, true);
}

// Either way the kind is stored on the device. An urgent change goes straight to the kind's
// throttle, while the others wait for the kind's interval, so only a kind with an entry in
// m_IntervalCloudSave can be deferred.
void UserAccountManager::MarkProgress(SaveFileType kind, bool isUrgent) {
    TriggerLocalSaveNow(kind);
    if (isUrgent)
        TriggerCloudSaveNow(kind);
    else
        TriggerCloudSaveDeferred(kind);
}

// Sets a bit and writes nothing yet. However often a kind changes within a frame, SaveMarkedKinds
// then stores it once.
void UserAccountManager::TriggerLocalSaveNow(SaveFileType saveType) {
    m_LocalSaveDict.set(static_cast<std::size_t>(saveType));
}

// Without a connection the cloud mark is dropped, while the local mark is not affected.
void UserAccountManager::TriggerCloudSaveNow(SaveFileType saveType) {
    if (Connection::HasInstance())
        Connection::Instance()->SetCloudSaveIsChanged(saveType);
}

void UserAccountManager::TriggerCloudSaveDeferred(SaveFileType saveType) {
    const auto saver = std::ranges::find(m_IntervalCloudSave, saveType, &IntervalCloudSave::m_SaveType);
    if (saver == m_IntervalCloudSave.end()) {
        Logging::LogError("[TriggerCloudSaveDeferred] No interval for " + NameOf(saveType));
        return;
    }
    saver->m_IsChanged = true;
    if (Connection::HasInstance())
        Connection::Instance()->GetCloudSave(saveType).SetIsDeferred();
}

// --- The local save

void UserAccountManager::SaveMarkedKinds(UserData::LastUpdated lastUpdated) {
    // An early return leaves the marks standing, so a change made before the record is ready is
    // stored by a later call.
    if (m_LocalSaveDict.none() || !IsUserDataReady() || !PlayerPreferenceInterface::HasInstance())
        return;
    // The marks are taken out before the saving begins. A kind that is marked again while Save
    // runs thus stays marked for the next call.
    const auto marked = std::exchange(m_LocalSaveDict, {});
    for (const SaveFileType kind : kSaveFileTypes) {
        if (marked.test(static_cast<std::size_t>(kind)))
            m_UserData.Save(kind, lastUpdated);
    }
}

// Whatever has changed since this manager's frame step, or while the game was being left, is stored together with the
// values that others have written directly. A reward is thus never stored as claimed without being stored as received.
void UserAccountManager::HandleBeforeFlush() {
    // When the manager is about to go, the old time of the last update must stay, because the next
    // scene pays for the time since then. A stamp here would swallow that absence.
    const bool isReloading = IsDestroyRequested();
    SaveMarkedKinds(isReloading ? UserData::LastUpdated::Keep : UserData::LastUpdated::Stamp);
}

// --- Analytics: one event for a run of quick upgrades

void UserAccountManager::Analytics_UpdateHQLevel() {
    // Each upgrade starts the delay anew: upgrades at 0, 3 and 6 seconds give one event, just
    // after second 11.
    m_TimeToHQAnalyticsUpdate = kHQAnalyticsDelaySeconds;
}

void UserAccountManager::UpdateHQAnalytics() {
    if (!m_TimeToHQAnalyticsUpdate)
        return;
    *m_TimeToHQAnalyticsUpdate -= Time::Delta();
    if (*m_TimeToHQAnalyticsUpdate < 0.0f) {
        m_TimeToHQAnalyticsUpdate.reset();
        // The level is read only now, so the event carries the level reached by the last upgrade
        // of the run.
        Halyard_AnalyticsInterface::HQLevel(GetHQLevel());
    }
}

// --- The cloud save

void UserAccountManager::CheckSaveToCloud() {
    if (m_PauseCloudSave || m_IsCheckingOwner || !Connection::HasInstance())
        return;
    // While this runs, the whole cloud pass rests, the intervals' clocks included. The frame that
    // uses up the rest still returns, and the next one tests the network again.
    if (m_CheckInternetConnectionCountdown > 0.0f) {
        m_CheckInternetConnectionCountdown -= Time::Delta();
        return;
    }
    const Connection& connection = *Connection::Instance();
    if (!connection.IsInternetConnected()) {
        m_CheckInternetConnectionCountdown = kNoInternetWaitSeconds;
        Logging::Log("NO INTERNET CONNECTION FOUND! Wait for 1 MINUTE before retrying");
        return;
    }
    // The link does not wait for m_LastSaveUserDataReady, since its own success is one way to get
    // that flag set.
    if (m_IsSaveUdid && IsRealId(GetUID()) && connection.IsCloudAvailable())
        SaveDeviceLink();
    if (m_LastSaveUserDataReady)
        UploadChangedKinds();
}

void UserAccountManager::SaveDeviceLink() {
    // Cleared before the request, or each frame until the answer would send another one.
    m_IsSaveUdid = false;
    Connection::Instance()->UpdateUdidData(m_CachedDeviceUniqueID, GetUID(),
                                           {this, &UserAccountManager::HandleDeviceLinkSaved});
}

void UserAccountManager::HandleDeviceLinkSaved(bool isSuccess) {
    if (!isSuccess) {
        Logging::Log("[UpdateUdidData] is NOT successful!?");
        // The flag is already cleared, so without this later call a failed link would not be tried
        // again in this session.
        CallLater(m_DeviceLinkBackOff.Fail(), &UserAccountManager::TriggerSaveCloudLinkUdidWithUserId);
        return;
    }
    m_DeviceLinkBackOff.Succeed();
    if (!IsUserDataReady() || !Connection::HasInstance())
        return;
    // Must come before the upload, whose finish handler verifies the account only if the device
    // link counts as saved.
    PlayerPreferenceInterface::Instance()->SetIsUdidSaved(true);
    UploadUserData(GetUID(), m_UserData.GetUserDataForServer(), true);
    Connection::Instance()->InsertData(PlinkTable::TableEnum::USER, GetUID(), UserStructure(m_UserData),
                                       {this, [this](bool isInserted) {
                                            Logging::Log(std::string("UpdateUdidData Insert User. ") +
                                                         (isInserted ? "True" : "False"));
                                            // Set whether or not the insert succeeded; the result
                                            // is only logged.
                                            m_LastSaveUserDataReady = true;
                                        }});
}

void UserAccountManager::UploadChangedKinds() {
    Connection& connection = *Connection::Instance();
    for (IntervalCloudSave& saver : m_IntervalCloudSave) {
        // Compared before and after the time is added, so the owner is checked once, in the frame
        // that makes the saver due. That frame returns without uploading; a later one finds wasDue
        // true and passes on to the upload.
        const bool wasDue = saver.IsDue();
        saver.m_CloudSaveTimeElapsed += Time::Delta();
        // These uploads go on while the game is left running, and would take back an account that has moved meanwhile.
        if (!wasDue && saver.IsDue() && !IsNeedVerification())
            return CheckAccountOwner();
        CloudSave& throttle = connection.GetCloudSave(saver.m_SaveType);
        // While the cloud refuses, the throttle's back-off alone times the tries, each of which takes every change.
        if (throttle.IsCanSaveNow() || (saver.IsDue() && !throttle.IsUploading() && !throttle.IsBackingOff())) {
            saver.Reset();
            UploadKind(saver.m_SaveType);
        }
    }
    for (const SaveFileType kind : kSaveFileTypes) {
        // Kinds with an interval were dealt with above and must not be asked a second time here.
        const bool hasInterval = std::ranges::count(m_IntervalCloudSave, kind, &IntervalCloudSave::m_SaveType) > 0;
        // The cloud's copy of a lost item file is the only one left.
        if (!hasInterval && !LoadingSavingInterface::IsLost(kind) && connection.GetCloudSave(kind).IsCanSaveNow())
            UploadKind(kind);
    }
}

// The user file takes its own way, because its text has its own builder and its success can verify
// the account.
void UserAccountManager::UploadKind(SaveFileType kind) {
    if (kind == SaveFileType::USER)
        UploadUserData(GetUID(), m_UserData.GetUserDataForServer(), false);
    else
        Connection::Instance()->UploadObject(kind, GetUID(), m_UserData.GetDataForServer(kind));
}

void UserAccountManager::UploadUserData(const std::string& uid, std::string text, bool isSetLastSaved) {
    if (!IsRealId(uid)) {
        Logging::Log("[UploadToServer] -1 uid!");
        return;
    }
    // This is the time at which the upload was started; a failure does not take it back.
    PlayerPreferenceInterface::Instance()->SetCloudLastSavedTimestamp(SaveFileType::USER,
                                                                      TimeUtility::GetCurrentTimeStampInSeconds());
    // The id is captured as a copy and compared when the answer comes. If another account has
    // taken over meanwhile, the answer neither opens the uploads nor verifies the new account.
    const auto finish = [this, uid, isSetLastSaved](bool isSuccess) {
        if (!isSuccess || uid != GetUID())
            return;
        if (isSetLastSaved)
            m_LastSaveUserDataReady = true;
        // Not before the user file names this device: a verified account whose file names another counts as moved.
        PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
        if (preferences.GetIsUdidSaved())
            preferences.SetVerifiedAccount(uid);
    };
    Connection& connection = *Connection::Instance();
    // The throttle's copy has to be taken before the next line moves the text away.
    connection.GetCloudSave(SaveFileType::USER).m_LastDataSaved = text;
    connection.UploadObject(SaveFileType::USER, uid, std::move(text), {this, finish});
}

} // namespace plink
