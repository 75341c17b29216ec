/*
 * Takes the player through a forced update, the patch notes and the calendar rewards, in that
 * order. Both the greeting and the calendar step go through PopupQueue and check their conditions
 * when they run, not when they are queued. A step whose conditions are not met simply returns, so
 * a later trigger has to start it again. The patch notes lead on to the calendar through their
 * close action.
 */
#include "hud/PlayerUIManager.h"

#include "economy/calendar/CalendarDataManager.h"
#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Time.h"
#include "foundation/GlobalEvents.h"
#include "foundation/Logging.h"
#include "hud/AppVersion.h"
#include "hud/Neighbours.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "platform/Platform.h"
#include "platform/device/Device.h"
#include "player_data/cloud/Connection.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "screens/calendar/UI_CalendarRewards.h"
#include "screens/calendar/UI_SeasonalCalendarRewards.h"
#include "screens/notices/UI_Popup_PatchNotes.h"
#include "world/tiles/Global_TilePoolManager.h"

// The popups that greet the player. Nothing marks them as done: each trigger goes through them again from the top,
// once the player is back on the island.
namespace plink {

using namespace hud;

namespace {

// HasInstance comes before Instance in the chain, so the pool manager is not touched until it
// exists.
bool IsIslandOpenForPopups() {
    return PlayerPreference::IsTutorialFinished() && Global_TilePoolManager::HasInstance() &&
           Global_TilePoolManager::Instance()->m_TilePoolsReady;
}

// OpenOnce fills the caller's own handle, passed by reference. It can still be empty afterwards,
// so it is tested before Init.
template <class Calendar>
void OpenCalendar(Handle<Calendar>& held, PanelEnum ePanel, bool isAutoOpen) {
    UI_Panel::OpenOnce(held, ePanel);
    if (held)
        held->Init(isAutoOpen);
    else
        Logging::LogError("[OpenCalendarRewards] Fail to create UI_CalendarRewards panel!");
}

} // namespace

void PlayerUIManager::HandleTargetVersionNumberReceived() {
    // Set before the popups are requested, because an online player gets no further in
    // ShowInitialPopups without it.
    m_VersionCheckComplete = true;
    HandleInitialPopups();
}

void PlayerUIManager::HandleInitialPopups() {
    PopupQueue::Show("greeting", &PlayerUIManager::ShowInitialPopups);
}

void PlayerUIManager::ShowInitialPopups() {
    if (!m_PlayerDataLoaded || !IsIslandOpenForPopups() || !RudarGenerationManager::HasInstance() ||
        !RudarGenerationManager::Instance()->IsVaziRateUpdated())
        return;
    const bool online = Connection::HasInstance() && Connection::Instance()->IsInternetConnected();
    // The order matters: the target version is compared only once it has been received, and
    // ForceUpdateIfOutdated opens its popup as part of the test. Offline, both are skipped and the
    // greeting goes on.
    if (online && (!m_VersionCheckComplete || ForceUpdateIfOutdated()))
        return;

    // If the notes last viewed were for 1.4 and the app is 1.5, the notes open first and the
    // calendar waits for them to close. If both are 1.5, the calendar is requested at once.
    if (PlayerPreferenceInterface::Instance()->GetViewedPatchNotes() == Platform::GetDevice().AppVersion())
        HandleCalendarRewards();
    else
        OpenPatchNotes({this, &PlayerUIManager::HandleCalendarRewards});
}

// True means the update popup has been requested and the caller must show nothing more.
bool PlayerUIManager::ForceUpdateIfOutdated() {
    if (!IsOlderVersion(Platform::GetDevice().AppVersion(), Settings().m_TargetApplicationNumber))
        return false;
    CreateForcedUpdatePopup(Localised("FORCE_UPDATE_TITLE"), Localised("FORCE_UPDATE_DESC"),
                            Localised("FORCE_UPDATE_BUTTON_TITLE"),
                            {this, [] { Platform::GetDevice().OpenUrl(Platform::Settings().web.storePage); }});
    GlobalEvents::SendUpdateForced();
    return true;
}

void PlayerUIManager::OpenPatchNotes(Callback<> closeAction) {
    UI_Panel::OpenOnce(m_PatchNotes, PanelEnum::UI_Popup_PatchNotes);
    if (!m_PatchNotes)
        return;
    m_PatchNotes->Owner().SetAsLastSibling();
    m_PatchNotes->Init(std::move(closeAction));
}

void PlayerUIManager::HandleCalendarRewards() {
    PopupQueue::Show("calendar", &PlayerUIManager::ShowCalendarRewards);
}

void PlayerUIManager::ShowCalendarRewards() {
    if (!IsIslandOpenForPopups())
        return;
    CalendarDataManager& calendars = *CalendarDataManager::Instance();
    // One calendar at most opens per run. With both rewards available the seasonal one wins, and
    // the other has to wait for a later run.
    if (calendars.IsSeasonalCalendarRewardAvailable())
        OpenSeasonalCalendarRewards(true);
    else if (calendars.IsCalendarRewardAvailable())
        OpenCalendarRewards(true);
}

void PlayerUIManager::OpenCalendarRewards(bool isAutoOpen) {
    OpenCalendar(m_CalendarPanel, PanelEnum::UI_CalendarRewards, isAutoOpen);
}

void PlayerUIManager::OpenSeasonalCalendarRewards(bool isAutoOpen) {
    OpenCalendar(m_SeasonalCalendarPanel, PanelEnum::UI_SeasonalCalendarRewards, isAutoOpen);
}

// Counts down once for each time m_CheckCalendarRewards is set. With a delay of 0.05 and frames of
// 0.02 seconds, the third call brings it to -0.01 and requests the calendar. The flag is cleared
// first, so the following frames do not ask again.
void PlayerUIManager::UpdateCalendarCheck() {
    if (!m_CheckCalendarRewards)
        return;
    m_CheckDelay -= Time::Delta();
    if (m_CheckDelay > 0.0f)
        return;
    m_CheckCalendarRewards = false;
    HandleCalendarRewards();
}

} // namespace plink
