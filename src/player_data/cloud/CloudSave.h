#pragma once

#include "player_data/cloud/BackOff.h"
#include "player_data/saves/SaveFileType.h"

#include <cstdint>
#include <deque>
#include <string>

namespace plink {

// The upload throttle of one kind of save, which turns a burst of changes into one upload: the kind goes out once it
// has been left alone for five seconds, and never while it is still being uploaded. It only decides; the uploads are
// made by UserAccountManager.
//
// A change stays noted on the device until an upload that holds it has succeeded, so neither a failed request nor the
// end of the game leaves the cloud behind for good. While the cloud refuses, the quiet time doubles with each failed
// upload, up to five minutes, and a successful one brings it back to five seconds.
class CloudSave {
public:
    // Begins as changed when an earlier run left the kind unsent.
    explicit CloudSave(SaveFileType saveType);

    void SetIsChanged();
    // Notes a change whose upload is timed by an IntervalCloudSave.
    void SetIsDeferred();
    // To be asked once a frame. A true answer takes the change: the caller must upload.
    bool IsCanSaveNow();

    void StartUploading();
    // A failure counts as a new change. One while the device is offline does not lengthen the quiet time, since the
    // save loop already waits for the network.
    void FinishUploading(bool isSuccess, bool isOnline = true);
    bool IsUploading() const { return !m_UploadsUnderWay.empty(); }

    // Changes are counted, and an upload holds every change noted before it began: the cloud has the first
    // GetChangesInCloud() of the GetChangeCount() noted so far. A kind that changes every second, such as the user file
    // with the passive income, is never wholly in the cloud for long, yet each upload that succeeds brings the cloud up
    // to when that upload began.
    std::uint64_t GetChangeCount() const { return m_ChangeCount; }
    std::uint64_t GetChangesInCloud() const { return m_ChangesInCloud; }
    // A refused upload waits to be tried again, and so nothing else of the kind goes out before that try.
    bool IsBackingOff() const { return m_IsChanged && m_BackOff.Failures() > 0; }

    // USER only: the text of the latest upload. When that succeeds, it becomes UserAccountManager::m_LastSaveUserData.
    std::string m_LastDataSaved;

private:
    void CheckCooldownTimer();
    void Saved();
    void SetPending(bool isPending) const;
    void RefreshLastSaveUserData() const;

    SaveFileType m_SaveType;
    BackOff m_BackOff;
    float m_CooldownTimer;
    // The change count at the start of each upload under way, the oldest first, in which order the store answers.
    std::deque<std::uint64_t> m_UploadsUnderWay;
    std::uint64_t m_ChangeCount = 0;
    std::uint64_t m_ChangesInCloud = 0;
    bool m_IsChanged = false;
    // The first change goes out at once when the kind's last upload is old or unknown.
    bool m_IsFirstSave = false;
};

} // namespace plink
