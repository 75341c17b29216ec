#include "hud/PlayerUIManager.h"

#include "economy/income/RudarGenerationManager.h"
#include "engine/core/Local.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "hud/Neighbours.h"
#include "hud/menu/UI_BottomSlidingPanel.h"
#include "hud/panels/PopupQueue.h"
#include "hud/panels/UI_Panel.h"
#include "hud/popups/UI_ErrorMessage.h"
#include "hud/popups/UI_Popup.h"
#include "hud/top_bar/UI_CurrencyDisplay.h"
#include "hud/top_bar/UI_TopBar.h"
#include "hud/widgets/UI_Button.h"
#include "platform/Platform.h"
#include "platform/storage/StorageProblems.h"
#include "presentation/tutorial/TutorialPointer.h"
#include "services/ads/AdsManager.h"

// Message boxes and floating messages.
namespace plink {

using namespace hud;

namespace {

// Where the floating messages like to begin over the island, as a share of the screen's height from its bottom.
constexpr float kMessageHeight = 0.72f;
// Shares of the screen's height: the room that a message takes with a gap on either side, and the gap.
constexpr float kMessageRoom = 0.06f;
constexpr float kMessageGap = 0.01f;
// In canvas units, at the most.
constexpr float kMessageWidth = 800.0f;

// Lists that placing the messages fills anew each time, kept so that it allocates nothing once they have grown.
struct MessageScratch {
    std::vector<Rect> pills;
    std::vector<UI_Panel::Area> panels;
    std::vector<float> tops;
};

constexpr const char* kOkText = "MENU_REWARDS_OK";
constexpr const char* kWelcomeBack = "welcome back";
constexpr const char* kYesText = "POPUP_CONFIRMPURCHASE_BUTTON_YES";
constexpr const char* kNoText = "POPUP_CONFIRMPURCHASE_BUTTON_NO";

UI_Popup* NewPopup() {
    return UI_Panel::Open<UI_Popup>(PanelEnum::UI_Popup);
}

bool IsAdReady() {
    return AdsManager::HasInstance() && AdsManager::Instance()->IsAdReady();
}

} // namespace

void PlayerUIManager::CreatePopup(const std::string& title, const std::string& message,
                                  const std::string& confirmBtnText, const std::string& cancelBtnText,
                                  Callback<> confirmAction, Callback<> cancelAction) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopup(title, message, confirmBtnText, cancelBtnText, confirmAction, cancelAction);
}

void PlayerUIManager::CreatePopupOneButton(const std::string& title, const std::string& message,
                                           const std::string& btnText, Callback<> action, bool useRedButton) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopupOneButton(title, message, btnText, action, useRedButton);
}

void PlayerUIManager::CreatePopupOneButtonWithIcon(const std::string& spritePath, const std::string& title,
                                                   const std::string& message, const std::string& btnText,
                                                   Callback<> action, bool useRedButton) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopupOneButtonWithIcon(spritePath, title, message, btnText, action, useRedButton);
}

void PlayerUIManager::CreatePopupWithIcon(const std::string& spritePath, const std::string& title,
                                          const std::string& message, const std::string& confirmBtnText,
                                          const std::string& cancelBtnText, Callback<> confirmAction,
                                          Callback<> cancelAction) {
    if (UI_Popup* popup = NewPopup())
        popup->SetupPopupWithIcon(spritePath, title, message, confirmBtnText, cancelBtnText, confirmAction,
                                  cancelAction);
}

void PlayerUIManager::CreatePopupWithIcon(const Picture& sprite, const std::string& title, const std::string& message,
                                          const std::string& confirmBtnText, const std::string& cancelBtnText,
                                          Callback<> confirmAction, Callback<> cancelAction, bool insufficientGems) {
    if (UI_Popup* popup = NewPopup()) {
        popup->SetupPopupWithIcon(sprite, title, message, confirmBtnText, cancelBtnText, confirmAction, cancelAction);
        popup->m_InsufficientGems = insufficientGems;
    }
}

void PlayerUIManager::CreateForcedUpdatePopup(const std::string& title, const std::string& message,
                                              const std::string& confirmBtnText, Callback<> confirmAction) {
    if (UI_Panel::OpenOnce(m_ForcedUpdatePopup, PanelEnum::UI_Popup))
        m_ForcedUpdatePopup->SetupPopupOneButtonNoClose(title, message, confirmBtnText, confirmAction);
}

UI_Popup* PlayerUIManager::OfflineRudarPopup() {
    UI_Panel::OpenOnce(m_OfflineRudarPopup, PanelEnum::UI_Popup);
    return m_OfflineRudarPopup.Get();
}

void PlayerUIManager::CreateOfflineVaziGeneratedPopup(const std::string& spritePath, const std::string& title,
                                                      const std::string& message, const std::string& confirmBtnText,
                                                      const std::string& cancelBtnText, Callback<> confirmAction,
                                                      Callback<> cancelAction, const std::string& rudarGenerated) {
    if (UI_Popup* popup = OfflineRudarPopup())
        popup->SetupOfflineVaziGeneratedPopup(spritePath, title, message, confirmBtnText, cancelBtnText, confirmAction,
                                              cancelAction, rudarGenerated);
}

void PlayerUIManager::CreateOfflineVaziGeneratedPopupOneButton(const std::string& spritePath, const std::string& title,
                                                               const std::string& message,
                                                               const std::string& rudarGenerated,
                                                               const std::string& btnText, Callback<> action,
                                                               bool useRedButton) {
    if (UI_Popup* popup = OfflineRudarPopup())
        popup->SetupOfflineVaziGeneratedPopupOneButton(spritePath, title, message, btnText, action, useRedButton,
                                                       rudarGenerated);
}

void PlayerUIManager::ShowOfflineRudarEarned(int /*secondsAway*/, const PlinkNumber& rudarEarned) {
    RudarGenerationManager* income = RudarGenerationManager::Instance();
    // One carried over a reload, or its doubled claim, keeps the amount that it tells of, and this absence is paid
    // beside it, as beside one that waits in the same scene.
    if (PopupQueue::IsAnyWaiting(kWelcomeBack) ||
        PopupQueue::IsAnyWaiting(RudarGenerationManager::kDoubledWelcomeBackKey)) {
        income->IncrementRudar(rudarEarned, true);
        return;
    }
    income->GeneratePassiveRudarOffline(false);
    // Paid now; the popup that tells of it waits for the island, and a later absence is paid beside it meanwhile.
    income->m_OfflineRudarConsumed = false;
    PopupQueue::Show(kWelcomeBack, &PlayerUIManager::OpenWelcomeBack, rudarEarned);
}

void PlayerUIManager::OpenWelcomeBack(const PlinkNumber& rudarEarned) {
    if (!RudarGenerationManager::HasInstance())
        return;
    RudarGenerationManager* income = RudarGenerationManager::Instance();
    // After a reload the manager is a new one. It learns again what the popup tells of, which the advertisement pays a
    // second time, and that a popup shows it, so that an absence meanwhile is paid beside it.
    income->SetOfflineRudarEarned(rudarEarned);
    income->m_OfflineRudarConsumed = false;

    const std::string picture = "UI/UIAssets/UI_POPUP_WELCOMEBACK";
    const std::string amount = rudarEarned.GetBigNumberFormat();
    const std::string title = Localised("POPUP_WELCOME_TITLE");
    const std::string message = Localised("POPUP_WELCOME_TEXT", amount);
    const std::string earned = amount + " " + Localised("RUDAR_NAME");
    const Callback<> dismiss{income, &RudarGenerationManager::ResetRudarConsumed};
    if (IsAdReady())
        CreateOfflineVaziGeneratedPopup(picture, title, message + " " + Localised("POPUP_WELCOME_EXTRA"),
                                        Localised("POPUP_WELCOME_BUTTON_WATCH"), Localised("POPUP_WELCOME_BUTTON_NO"),
                                        {income, &RudarGenerationManager::WatchAds}, dismiss, earned);
    else
        CreateOfflineVaziGeneratedPopup(picture, title, message, Localised(kOkText), "", dismiss, nullptr, earned);
}

void PlayerUIManager::ShowNoAdsPopup() {
    CreatePopupOneButton(Localised("POPUP_ERRORADS_TITLE"), Localised("POPUP_ERRORADS_MSG"), Localised(kOkText),
                         nullptr, false);
}

void PlayerUIManager::ShowAdsFailedPopup() {
    CreatePopupOneButton(Localised("POPUP_ADS_FAILED_TITLE"), Localised("POPUP_ADS_FAILED_MSG"), Localised(kOkText),
                         nullptr, false);
}

void PlayerUIManager::CreateRareSpawnPopup(const std::string& rewardNumber) {
    PopupQueue::Show("raid reward", &PlayerUIManager::ShowRareSpawnPopup, rewardNumber);
}

void PlayerUIManager::ShowRareSpawnPopup(const std::string& rewardNumber) {
    const std::string picture = "UI/UIAssets/UI_POPUP_PIRATESDEFEATED";
    const std::string title = Localised("POPUP_RARESPAWN_DESTROYED_TITLE");
    const std::string message = Localised("POPUP_RARESPAWN_DESTROYED_DESC", rewardNumber);
    if (!IsAdReady()) {
        CreatePopupOneButtonWithIcon(picture, title, message, Localised(kOkText), nullptr, false);
        return;
    }
    const auto watchAd = [] { AdsManager::Instance()->ShowRewardedAd(AdsType::RARE_SPAWN, nullptr, nullptr); };
    CreatePopupWithIcon(picture, title, message + " " + Localised("POPUP_RARESPAWN_DESTROYED_EXTRA"),
                        Localised(kYesText), Localised(kNoText), {this, watchAd}, nullptr);
}

void PlayerUIManager::HandleAdsWatched(int adType) {
    if (adType != static_cast<int>(AdsType::RARE_SPAWN))
        return;
    const int gems = Random::Range(Settings().m_RareSpawnMinGemsReward, Settings().m_RareSpawnMaxGemsReward + 1);
    CreatePopupOneButton(Localised("MENU_SHOP_LABEL_EARNGEMS"), Localised("WATCHAD_END_TEXT", gems), Localised(kOkText),
                         nullptr, false);
    Account().IncrementGems(gems);
}

void PlayerUIManager::HandleNotEnoughGems() {
    CreatePopupWithIcon("UI/UIAssets/UI_POPUP_WATCHVIDEO_GEMS", Localised("POPUP_INSUFFICIENTGEMS_TITLE"),
                        Localised("POPUP_INSUFFICIENTGEMS_DESC"), Localised(kYesText), Localised(kNoText),
                        {this, &PlayerUIManager::ShowGemShop}, nullptr);
}

// One at a time, and only when it interrupts nothing. Saves that keep failing are told once in a popup and then, while
// they go on failing, as messages that do not stop the game.
void PlayerUIManager::ShowStorageProblems() {
    if (!m_PlayerDataLoaded || !PopupQueue::MayInterrupt())
        return;
    const std::optional<StorageNotice> notice = Platform::Problems().Take();
    if (!notice)
        return;
    if (notice->problem == StorageProblem::Damaged) {
        CreatePopupOneButton(Localised("POPUP_SAVEDAMAGED_TITLE"), Localised("POPUP_SAVEDAMAGED_DESC"),
                             Localised(kOkText), nullptr, true);
        return;
    }
    const auto byFault = [&](const char* full, const char* readOnly, const char* other) {
        return Localised(notice->fault == StorageFault::Full       ? full
                         : notice->fault == StorageFault::ReadOnly ? readOnly
                                                                   : other);
    };
    if (notice->isReminder)
        AddErrorMessage(byFault("FEEDBACK_NOTSAVING_FULL", "FEEDBACK_NOTSAVING_READONLY", "FEEDBACK_NOTSAVING_OTHER"),
                        true);
    else
        CreatePopupOneButton(
            Localised("POPUP_CANNOTSAVE_TITLE"),
            byFault("POPUP_CANNOTSAVE_DESC", "POPUP_CANNOTSAVE_READONLY_DESC", "POPUP_CANNOTSAVE_OTHER_DESC"),
            Localised(kOkText), nullptr, true);
}

void PlayerUIManager::AddErrorMessage(const std::string& newMessageText, bool playSound) {
    // While none shows, the messages' place is left as it was: the first one finds its room now.
    if (!HasMessages())
        PlaceMessages();
    UI_ErrorMessage* message = Instantiate(m_ErrorMessageTemplate, m_ErrorParent.Get())->Get<UI_ErrorMessage>();
    message->Init(newMessageText);
    std::erase(m_ErrorMessages, Handle<UI_ErrorMessage>());
    m_ErrorMessages.emplace_back(message);
    CheckIfOverMaxMessages();
    if (playSound)
        PlayCue(&SoundMusicManager::PlayUIPopup);
}

void PlayerUIManager::LiftMessages(bool lifted) {
    m_MessageLifts = std::max(0, m_MessageLifts + (lifted ? 1 : -1));
    PlaceMessages();
    CheckIfOverMaxMessages();
}

bool PlayerUIManager::HasMessages() const {
    return std::ranges::any_of(m_ErrorMessages, [](const Handle<UI_ErrorMessage>& message) { return bool(message); });
}

std::vector<Rect> PlayerUIManager::MessageRects() const {
    std::vector<Rect> rects;
    AddMessageRects(rects);
    return rects;
}

void PlayerUIManager::AddMessageRects(std::vector<Rect>& rects) const {
    for (const Handle<UI_ErrorMessage>& message : m_ErrorMessages)
        if (Widget* pill = message ? message->Pill() : nullptr; pill && pill->Owner().IsActive())
            if (const Rect rect = pill->ScreenRect(); !rect.IsEmpty())
                rects.push_back(rect);
}

std::vector<Rect> PlayerUIManager::TouchableHudRects() const {
    std::vector<Rect> rects;
    AddTouchableHudRects(rects);
    return rects;
}

void PlayerUIManager::AddTouchableHudRects(std::vector<Rect>& rects) const {
    if (UI_Panel::CoversIsland())
        return;
    const auto add = [&](Widget* widget) {
        if (widget && widget->Owner().IsActive())
            if (const Rect rect = widget->ScreenRect(); !rect.IsEmpty())
                rects.push_back(rect);
    };
    // A hot button's caption stands out of it, so each counts with all that it holds.
    const auto addWhole = [&](const SceneObject& button) {
        std::optional<Rect> whole;
        const auto visit = [&](const auto& self, const SceneObject& object) -> void {
            // The tutorial's hand, which may hang on a button, takes no touches.
            if (!object.IsActive() || TutorialPointer::IsShownHand(object))
                return;
            if (Widget* widget = object.GetWidget())
                if (const Rect rect = widget->ScreenRect(); !rect.IsEmpty())
                    whole = whole ? Rect{glm::min(whole->min, rect.min), glm::max(whole->max, rect.max)} : rect;
            for (const SceneObject* child : object.Children())
                self(self, *child);
        };
        visit(visit, button);
        if (whole)
            rects.push_back(*whole);
    };
    if (m_HotButtonPanel)
        for (const SceneObject* button : m_HotButtonPanel->Owner().Children())
            addWhole(*button);
    if (m_TopBar)
        add(m_TopBar->Owner().GetWidget());
    if (m_UICurrencyDisplay)
        addWhole(m_UICurrencyDisplay->Owner());
    for (const Handle<UI_Button>* button : {&m_CameraModeButton, &m_ResetCameraButton, &m_EditModeButton})
        if (*button)
            addWhole((*button)->Owner());
    if (m_BoostButtons)
        addWhole(m_BoostButtons->Owner());
    if (m_BottomSlidingPanel) {
        add(m_BottomSlidingPanel->m_Frame.Get());
        add(m_BottomSlidingPanel->m_CatSelectionBar.Get());
    }
}

std::vector<Rect> PlayerUIManager::AreasForNoMessage() const {
    std::vector<Rect> areas;
    AddAreasForNoMessage(areas);
    return areas;
}

// The open panels' areas are left in the scratch lists, for the messages' place beneath the top one.
void PlayerUIManager::AddAreasForNoMessage(std::vector<Rect>& areas) const {
    std::vector<UI_Panel::Area>& panels = Local<MessageScratch>().panels;
    panels.clear();
    if (!UI_Panel::HasInstance() || !UI_Panel::Instance()->IsPopUpShowing()) {
        AddTouchableHudRects(areas);
        return;
    }
    UI_Panel::Instance()->ShownAreas(panels);
    for (const UI_Panel::Area& area : panels)
        areas.push_back(area.frame);
    if (m_BottomSlidingPanel && m_BottomSlidingPanel->m_IsPanelOpen && m_BottomSlidingPanel->m_Frame &&
        m_BottomSlidingPanel->m_Frame->Owner().IsActive())
        areas.push_back(m_BottomSlidingPanel->m_Frame->ScreenRect());
}

// The messages stand in the first band of the screen, nearest the one they like best, that lies across no HUD control
// (on the main screen) or no open panel and no open menu (while panels are open, since all else lies dimmed below
// them then). Over the island they like to stand high up; with panels open, just below the top one. Failing a free
// band, they narrow between the buttons down the sides, and then, under a panel, stand inside its frame just below
// its title. They are placed anew only when something of that has changed.
void PlayerUIManager::PlaceMessages() {
    if (!m_ErrorParent)
        return;
    MessageRoom& room = m_NextMessageRoom;
    room.screen = Screen::Size();
    room.unit = Canvas::PixelsPerUnit();
    room.height = 0.0f;
    room.taken.clear();
    room.panel.reset();
    room.title.reset();
    const Vec2 screen = room.screen;
    const float unit = room.unit;
    const bool onScreen = screen.x > 0.0f && screen.y > 0.0f && unit > 0.0f;
    if (onScreen) {
        // The messages that show, or one if none does: a new one must find room where they stand.
        auto& scratch = Local<MessageScratch>();
        scratch.pills.clear();
        AddMessageRects(scratch.pills);
        room.height = kMessageRoom * screen.y - 2.0f * kMessageGap * screen.y;
        if (!scratch.pills.empty()) {
            float top = scratch.pills.front().max.y, bottom = scratch.pills.front().min.y;
            for (const Rect& pill : scratch.pills) {
                top = std::max(top, pill.max.y);
                bottom = std::min(bottom, pill.min.y);
            }
            room.height = std::max(room.height, top - bottom);
        }
        AddAreasForNoMessage(room.taken);
        if (!scratch.panels.empty()) {
            room.panel = scratch.panels.back().frame;
            room.title = scratch.panels.back().title;
        }
    }
    if (m_MessageRoom && *m_MessageRoom == room)
        return;
    if (!m_MessageRoom)
        m_MessageRoom.emplace();
    std::swap(*m_MessageRoom, room);
    const Vec2 place = onScreen ? m_MessageRoom->BestPlace() : Vec2{kMessageHeight, kMessageWidth};
    if (place == m_MessagePlace)
        return;
    m_MessagePlace = place;
    m_ErrorParent->GetWidget()->Place(At::Point({0.5f, place.x}, place.y, 0).Pivoted(0.5f, 1.0f));
}

// The top of the band, as a share of the screen's height from its bottom, and its width in canvas units.
Vec2 PlayerUIManager::MessageRoom::BestPlace() const {
    const float gap = kMessageGap * screen.y;
    const float liked = panel ? panel->min.y - gap : kMessageHeight * screen.y;
    const auto isFree = [&](float top, float left, float right, const Rect* except) {
        const Rect band{{left, top - height}, {right, top}};
        if (band.min.y < gap || band.max.y > screen.y - gap * 0.5f || band.Size().x <= 0.0f)
            return false;
        return std::ranges::none_of(
            taken, [&](const Rect& rect) { return (!except || !(rect == *except)) && rect.Overlaps(band); });
    };
    std::vector<float>& tops = Local<MessageScratch>().tops;
    const auto findTop = [&](float left, float right) -> std::optional<float> {
        tops.clear();
        tops.push_back(liked);
        tops.push_back(screen.y - gap);
        for (const Rect& rect : taken) {
            tops.push_back(rect.min.y - gap);
            tops.push_back(rect.max.y + gap + height);
        }
        std::ranges::sort(tops, {}, [&](float top) { return std::abs(top - liked); });
        for (const float top : tops)
            if (isFree(top, left, right, nullptr))
                return top;
        return std::nullopt;
    };

    const float widest = std::min(kMessageWidth * unit, screen.x - 2.0f * gap);
    float width = widest;
    std::optional<float> top = findTop((screen.x - width) * 0.5f, (screen.x + width) * 0.5f);
    if (!top) {
        // Between whatever stands down the screen's sides, the same on either side.
        float side = 0.0f;
        for (const Rect& rect : taken) {
            if (rect.max.x < screen.x * 0.5f)
                side = std::max(side, rect.max.x);
            else if (rect.min.x > screen.x * 0.5f)
                side = std::max(side, screen.x - rect.min.x);
        }
        width = std::min(widest, screen.x - 2.0f * (side + gap));
        top = findTop((screen.x - width) * 0.5f, (screen.x + width) * 0.5f);
    }
    if (!top && panel && title) {
        width = std::min(widest, panel->Size().x - 2.0f * gap);
        const float inside = title->min.y - gap;
        const float left = (screen.x - width) * 0.5f;
        if (isFree(inside, left, left + width, &*panel))
            top = inside;
    }
    if (!top)
        width = widest;
    return {top.value_or(liked) / screen.y, width / unit};
}

void PlayerUIManager::RemoveMessageFromList(const UI_ErrorMessage& errorMessage) {
    std::erase(m_ErrorMessages, &errorMessage);
}

void PlayerUIManager::CheckIfOverMaxMessages() {
    std::erase(m_ErrorMessages, Handle<UI_ErrorMessage>());
    if (m_MessageLifts > 0) {
        // A fading message would still push the newest one down onto the buttons at the foot of the screen.
        while (m_ErrorMessages.size() > 1) {
            m_ErrorMessages.front()->Owner().Destroy();
            m_ErrorMessages.erase(m_ErrorMessages.begin());
        }
        return;
    }
    for (int i = 0; i < std::ssize(m_ErrorMessages) - m_MaxErrorMessages; ++i)
        m_ErrorMessages[i]->m_DisplayTimeRemaining = 0.0f;
}

} // namespace plink
