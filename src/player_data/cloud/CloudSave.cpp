#include "player_data/cloud/CloudSave.h"

#include "engine/core/Time.h"
#include "foundation/time/TimeUtility.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"

#include <algorithm>

namespace plink {

namespace {

constexpr float kCooldownSeconds = 5.0f;
constexpr float kLongestCooldownSeconds = 300.0f;
constexpr int kFirstSaveAgeSeconds = 300;

} // namespace

CloudSave::CloudSave(SaveFileType saveType)
    : m_SaveType(saveType), m_BackOff(kCooldownSeconds, kLongestCooldownSeconds), m_CooldownTimer(kCooldownSeconds),
      m_IsChanged(PlayerPreferenceInterface::Instance()->IsCloudSavePending(saveType)) {
    // What an earlier run left unsent counts as one change.
    m_ChangeCount = m_IsChanged ? 1 : 0;
    CheckCooldownTimer();
}

void CloudSave::CheckCooldownTimer() {
    const int lastSaved = PlayerPreferenceInterface::Instance()->GetCloudLastSavedTimestamp(m_SaveType);
    m_IsFirstSave = lastSaved < 1 || TimeUtility::GetCurrentTimeStampInSeconds() - lastSaved >= kFirstSaveAgeSeconds;
}

void CloudSave::SetIsChanged() {
    // A burst of changes goes up five seconds after the last. A change made while the cloud refuses does not hurry the
    // next try, nor does it put off one already waiting: a player who keeps playing would otherwise never be uploaded.
    const bool isBackingOff = m_BackOff.Failures() > 0 && m_IsChanged;
    m_CooldownTimer = isBackingOff ? std::min(m_CooldownTimer, m_BackOff.Wait()) : m_BackOff.Wait();
    m_IsChanged = true;
    ++m_ChangeCount;
    SetPending(true);
}

void CloudSave::SetIsDeferred() {
    ++m_ChangeCount;
    SetPending(true);
}

bool CloudSave::IsCanSaveNow() {
    if (!m_IsChanged || IsUploading())
        return false;
    m_CooldownTimer -= Time::Delta();
    if (m_CooldownTimer > 0.0f && !m_IsFirstSave)
        return false;
    Saved();
    return true;
}

void CloudSave::Saved() {
    m_IsChanged = false;
    m_IsFirstSave = false;
    m_CooldownTimer = m_BackOff.Wait();
    PlayerPreferenceInterface::Instance()->SetCloudLastSavedTimestamp(m_SaveType,
                                                                      TimeUtility::GetCurrentTimeStampInSeconds());
}

void CloudSave::StartUploading() {
    m_UploadsUnderWay.push_back(m_ChangeCount);
}

void CloudSave::FinishUploading(bool isSuccess, bool isOnline) {
    // An upload of the account that was here before a wipe is nothing to this throttle.
    if (!IsUploading())
        return;
    const std::uint64_t changesHeld = m_UploadsUnderWay.front();
    m_UploadsUnderWay.pop_front();
    if (!isSuccess) {
        if (isOnline)
            m_BackOff.Fail();
        m_IsFirstSave = false;
        SetIsChanged();
        // The whole wait after this failure, also when a change came while the upload was under way.
        m_CooldownTimer = m_BackOff.Wait();
        return;
    }
    m_BackOff.Succeed();
    m_CooldownTimer = std::min(m_CooldownTimer, kCooldownSeconds);
    m_ChangesInCloud = std::max(m_ChangesInCloud, changesHeld);
    if (IsUploading())
        return;
    RefreshLastSaveUserData();
    // A change noted while the upload was under way waits for the next one.
    SetPending(m_ChangeCount > m_ChangesInCloud);
}

void CloudSave::SetPending(bool isPending) const {
    PlayerPreferenceInterface& preferences = *PlayerPreferenceInterface::Instance();
    if (preferences.IsCloudSavePending(m_SaveType) != isPending)
        preferences.SetCloudSavePending(m_SaveType, isPending);
}

void CloudSave::RefreshLastSaveUserData() const {
    if (m_LastDataSaved.empty() || !UserAccountManager::HasInstance())
        return;
    UserData& lastSave = UserAccountManager::Instance()->m_LastSaveUserData;
    lastSave.LoadUserDataFromServer(m_LastDataSaved, true);
    lastSave.m_IsReady = true;
}

} // namespace plink
