#include "app/driver/Driver.h"

#include "app/driver/Shown.h"
#include "economy/calendar/LocalDay.h"
#include "economy/income/RudarGenerationManager.h"
#include "economy/shops/RealSeasonalShopDataManager.h"
#include "engine/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/GlobalEvents.h"
#include "foundation/text/Strings.h"
#include "foundation/utilities/EnumNames.h"
#include "hud/panels/UI_Panel.h"
#include "player_data/account/UserAccountManager.h"
#include "player_data/preferences/PlayerPreference.h"
#include "player_data/preferences/PlayerPreferenceInterface.h"
#include "presentation/camera/PlinkCameraManager.h"
#include "presentation/dialogue/UI_DialogueScript.h"
#include "presentation/models/ItemModels.h"
#include "world/buildings/BuildingDataManager.h"
#include "world/tiles/Global_TilePoolManager.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <span>

namespace plink {

namespace {

constexpr double kSettleSeconds = 1.0;
// The daily calendar follows the seasonal one after a pause.
constexpr double kLongestPauseBetweenPopups = 2.5;
constexpr int kMostStartUpPopups = 10;
constexpr std::string_view kBefore = "before";
// Each step of `unwind` is one touch, one back key or one pause.
constexpr int kMostUnwindSteps = 150;
constexpr double kUnwindPauseSeconds = 0.5;
// The main screen must stay clear this long, since popups may still be on their way.
constexpr double kUnwindSettleSeconds = 2.0;

UserAccountManager& Account() {
    if (!UserAccountManager::HasInstance() || !UserAccountManager::Instance()->IsUserDataReady())
        throw CommandFailure("no player is loaded");
    return *UserAccountManager::Instance();
}

DriverState ReadState() {
    const UserData& player = Account().m_UserData;
    RudarGenerationManager& income = *RudarGenerationManager::Instance();
    return {{"hq_level", player.m_Level},
            {"rudar", player.m_Rudar},
            {"gems", player.m_Gems},
            {"sparks", player.m_AvailablePrestigeCurrency},
            {"seasonal", player.m_SeasonalCurrency},
            {"tap_rate", income.GetFinalActiveRate()},
            {"passive_rate", income.GetFinalPassiveRate()},
            {"facility_levels", Account().GetTotalFacilitylevel()},
            {"buildings", player.GetNumberOfBuildingsOwned()},
            {"buildings_placed", int(std::ranges::count_if(player.m_AllBuildingData.m_AllCreatedBuildingData,
                                                           &BuildingCreatedData::m_Placed))},
            {"troops", player.GetNumberOfTroopsOwned()},
            {"troops_placed", player.m_TotalTroopPlaced},
            {"tutorial_stage", PlayerPreference::GetTutorialStarted()},
            {"taps", PlayerPreference::GetTotalTapCount()},
            {"user_id", player.m_UniqueUserID},
            {"name", player.m_UserName},
            {"panels", Strings::Join(UI_Panel::Instance()->PanelNames(), ",")}};
}

const DriverValue& ValueOf(const DriverState& state, std::string_view key) {
    const auto entry = std::ranges::find(state, key, &DriverState::value_type::first);
    if (entry == state.end())
        throw CommandFailure(fmt::format("the state has no key {}, or was not remembered", key));
    return entry->second;
}

std::string Display(const DriverValue& value) {
    if (const auto* number = std::get_if<PlinkNumber>(&value))
        return number->GetBigNumberFormat();
    return std::holds_alternative<int>(value) ? std::to_string(std::get<int>(value)) : std::get<std::string>(value);
}

// The form of the tables skips the character after the "E" unread, which would make 100 of "1e12".
PlinkNumber ReadBigNumber(std::string text) {
    const std::size_t letter = text.find_first_of("eE");
    if (letter != text.npos && text[letter + 1] != '+')
        text.insert(letter + 1, "+");
    return PlinkNumber::FromFloatExponentString(text);
}

// The text as a value of the same kind as the example.
DriverValue ReadLike(const DriverValue& example, const std::string& text) {
    if (text == Display(example))
        return example;
    if (std::holds_alternative<PlinkNumber>(example) && Strings::ParseDouble(text))
        return ReadBigNumber(text);
    if (const auto number = Strings::ParseInt(text); number && std::holds_alternative<int>(example))
        return *number;
    return text;
}

// The count or amount with an increase such as "+20" added; any value as it is for an empty one.
DriverValue Raised(const DriverValue& value, const std::string& increase) {
    if (increase.empty())
        return value;
    if (const auto* number = std::get_if<PlinkNumber>(&value);
        number && increase.starts_with('+') && Strings::ParseDouble(increase.substr(1)))
        return *number + ReadBigNumber(increase.substr(1));
    const auto amount = increase.starts_with('+') ? Strings::ParseInt(increase.substr(1)) : std::nullopt;
    if (!amount || !std::holds_alternative<int>(value))
        throw CommandFailure(fmt::format("cannot add {} to {}", increase, Display(value)));
    return std::get<int>(value) + *amount;
}

bool Holds(const DriverValue& left, std::string_view relation, const DriverValue& right) {
    if (relation == "==" || relation == "!=")
        return (left == right) == (relation == "==");
    if (left.index() != right.index() || (relation != "<" && relation != "<=" && relation != ">" && relation != ">="))
        throw CommandFailure(fmt::format("cannot compare {} {} {}", Display(left), relation, Display(right)));
    return left == right ? relation.ends_with('=') : (left < right) == relation.starts_with('<');
}

// Grants the building and stands it on the nearest free plot, if it fits there as it comes.
void TryToBuild(const std::string& id) {
    BuildingDataManager& buildings = *BuildingDataManager::Instance();
    const UserData& player = Account().m_UserData;
    if (player.GetSpecificBuildingOwnedCount(id) == player.GetSpecificBuildingPlacedCount(id))
        buildings.GetRewardBuilding(id, 1, false);
    buildings.CreateBuildingForPlacement(id);
    GlobalEvents::SendPreConfirmBuildingEvent();
    GlobalEvents::SendConfirmBuildingEvent();
    GlobalEvents::SendConfirmBuildingCompleteEvent();
}

// So that a script starts without gifts. The calendars begin with their first day tomorrow.
void ForgoTodaysCalendarRewards(const std::string& comingSeason) {
    PlayerPreferenceInterface& stored = *PlayerPreferenceInterface::Instance();
    stored.SetLastCollectedCalendarDate(LocalDay::Today());
    if (const auto season = ParseEnum<CurrentSeason>(Strings::ToUpper(comingSeason))) {
        stored.ResetSeasonalCalendar(RealSeasonalShopDataManager::GetSeasonalCalendarId(*season));
        stored.SetLastCollectedSeasonalCalendarDate(LocalDay::Today());
    }
}

// The names of the open panels, between commas; none before the island has loaded.
std::string OpenPanels() {
    return UI_Panel::HasInstance() ? Strings::Join(UI_Panel::Instance()->PanelNames(), ",") : "";
}

bool IsIslandLoading() {
    return !Scenes::IsLoaded("MainScene") || Scenes::IsLoaded("LoadingScreen") || !UI_Panel::HasInstance() ||
           UI_Panel::Instance()->IsLoadingScreenShowing();
}

bool IsViewingTroop() {
    return PlinkCameraManager::HasInstance() && PlinkCameraManager::Instance()->m_ViewingTroop;
}

// An advertisement, sign-in or share sheet of the platform over the whole game.
bool IsSheetShown() {
    return Engine::Get().IsCovered();
}

// The island with its HUD, the menu down, and nothing over it; and, unless it is allowed, the camera at home rather
// than close to a troop that was tapped.
bool IsOnMainScreen(bool viewingTroop = false) {
    const bool staticCamera = !PlinkCameraManager::HasInstance() ||
                              PlinkCameraManager::Instance()->m_CameraMode == PlinkCameraManager::CameraMode::STATIC;
    return !IsSheetShown() && !IsIslandLoading() && !UI_Panel::Instance()->IsPopUpShowing() &&
           !UI_DialogueScript::IsAnyOpen() && staticCamera && Shown::Has({"MenuArrow"}) && !Shown::Has({"TabHQ"}) &&
           (viewingTroop || !IsViewingTroop());
}

// What a press of the back key could change.
std::string WhereOnScreen() {
    return fmt::format("{}|{}{}{}", OpenPanels(), Shown::Has({"TabHQ"}), Shown::Has({"MenuArrow"}),
                       UI_DialogueScript::IsAnyOpen());
}

} // namespace

void Driver::AwaitIsland() {
    const Command::Word agree{"UI_PrivacyPolicy/Agree"};
    const Command::Word accept{"UI_PrivacyPolicy/Accept"};
    RunUntil(
        [&] {
            if (const auto point = Shown::FindTouchPoint(accept))
                Touch(*point);
            else if (const auto box = Shown::FindTouchPoint(agree))
                Touch(*box);
            return Scenes::IsLoaded("MainScene") && !Scenes::IsLoaded("LoadingScreen");
        },
        "the island", 120.0);
    RunSeconds(kSettleSeconds);
}

// For set-up that changes what the game has built its whole state from.
void Driver::RestartToIsland() {
    Quit();
    Start();
    AwaitIsland();
    CloseStartUpPopups();
}

// Leaves one that the back key does not close, such as a forced update.
void Driver::CloseStartUpPopups() {
    for (int presses = 0; presses < kMostStartUpPopups && UI_Panel::Instance()->IsPopUpShowing(); ++presses) {
        const bool seasonal = UI_Panel::Instance()->PanelNames().back() == "UI_SeasonalCalendarRewards";
        PressKey(Key::Escape);
        if (seasonal)
            RunSeconds(kLongestPauseBetweenPopups);
    }
}

void Driver::Begin(const Command&) {
    AwaitIsland();
}

// As a player would: the back key, or else the buttons that close, decline or go on, or else the tutorial's pointer.
// The menu's arrow also closes the menu, for the tutorial keeps the back key for itself.
void Driver::Unwind(const Command&) {
    static const Command::Word kLeaving[] = {{"Dialogue"},
                                             {"Close"},
                                             {"CloseSheet"},
                                             {"ClosePreview"},
                                             {"Cancel"},
                                             {"No"},
                                             {"Back"},
                                             {"OK"},
                                             {"UI_PrivacyPolicy/Accept"},
                                             {"UI_PrivacyPolicy/Agree"}};
    static const Command::Word kGoingOn[] = {{"Confirm"}, {"Yes"}};
    static const Command::Word kLeavingSheet[] = {{"SkipAd"}, {"CloseSheet"}, {"Cancel"}};
    static const Command::Word kMenuArrow[] = {{"MenuArrow"}};
    static const Command::Word kResetCamera[] = {{"ResetCamera"}};
    const auto tapFirst = [this](std::span<const Command::Word> buttons) {
        for (const Command::Word& button : buttons) {
            if (const auto point = Shown::FindTouchPoint(button)) {
                Touch(*point);
                RunFrames(kFramesAfterTap);
                return true;
            }
        }
        return false;
    };
    for (int step = 0; step < kMostUnwindSteps; ++step) {
        if (IsOnMainScreen()) {
            RunSeconds(kUnwindSettleSeconds);
            if (IsOnMainScreen())
                return;
            continue;
        }
        // A sheet is left by its own skip or close button, as on a phone.
        if (IsSheetShown()) {
            if (!tapFirst(kLeavingSheet))
                RunSeconds(kUnwindPauseSeconds);
            continue;
        }
        if (IsIslandLoading()) {
            if (!tapFirst(kLeaving))
                RunSeconds(kUnwindPauseSeconds);
            continue;
        }
        // Where the back key would ask to quit, the camera's own button brings it home.
        if (IsOnMainScreen(true)) {
            if (!tapFirst(kResetCamera))
                RunSeconds(kUnwindPauseSeconds);
            continue;
        }
        const std::string before = WhereOnScreen();
        PressKey(Key::Escape);
        RunFrames(kFramesAfterTap);
        if (WhereOnScreen() != before || tapFirst(kLeaving))
            continue;
        if (Shown::Has({"TabHQ"}) && !UI_Panel::Instance()->IsPopUpShowing() && tapFirst(kMenuArrow))
            continue;
        if (tapFirst(kGoingOn))
            continue;
        if (const auto pointer = Shown::FindPointer()) {
            Touch(*pointer);
            RunFrames(kFramesAfterTap);
            continue;
        }
        RunSeconds(kUnwindPauseSeconds);
    }
    throw CommandFailure(fmt::format("cannot get back to the main screen; open: \"{}\"", OpenPanels()));
}

void Driver::SkipTutorial(const Command&) {
    AwaitIsland();
    PlayerPreference::SetTutorialStarted(PlayerPreference::kFinishedTutorialStage);
    Account().m_UserData.m_TutorialState = PlayerPreference::kFinishedTutorialStage;
    Account().TriggerLocalSaveNow(SaveFileType::USER);
    ForgoTodaysCalendarRewards(m_Deployment.season);
    RestartToIsland();
}

void Driver::Give(const Command& command) {
    UserAccountManager& account = Account();
    const std::string& what = command.Text(0);
    const int amount = RoundToInt(command.Number(1));
    if (what == "rudar") {
        account.SetRudar(account.GetRudar() + ReadBigNumber(command.Text(1)));
        GlobalEvents::SendRudarChanged();
    } else if (what == "gems") {
        account.IncrementGems(amount);
    } else if (what == "sparks") {
        account.IncrementPrestigeCurrency(amount);
    } else if (what == "seasonal") {
        account.IncrementSeasonalCurrency(amount);
    } else if (what == "hq") {
        account.SetHQLevel(amount);
        RestartToIsland();
    } else {
        throw CommandFailure("cannot give " + what);
    }
    RunFrames(1);
}

void Driver::ChooseLanguage(const Command& command) {
    const auto language = ParseEnum<LanguageEnum>(command.Text(0));
    if (!language)
        throw CommandFailure("there is no language " + command.Text(0));
    AwaitIsland();
    PlayerPreferenceInterface::Instance()->SetLanguagePref(*language);
    RestartToIsland();
}

void Driver::FillIsland(const Command&) {
    // Long steps through the list, so that neighbours differ.
    constexpr std::size_t kStride = 37;
    const std::vector<ItemModel>& kinds = ItemModels::Buildings();
    AwaitIsland();
    for (std::size_t i = 0; Global_TilePoolManager::Instance()->GetBuildableTileCount() > 0; i += kStride)
        TryToBuild(kinds[i % kinds.size()].id);
    RestartToIsland();
}

std::string Driver::StateOf(std::string_view key) const {
    return Display(ValueOf(ReadState(), key));
}

void Driver::State(const Command&) {
    nlohmann::ordered_json line;
    for (const auto& [key, value] : ReadState())
        line[key] = std::holds_alternative<int>(value) ? nlohmann::ordered_json(std::get<int>(value))
                                                       : nlohmann::ordered_json(Display(value));
    m_Out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
}

void Driver::Remember(const Command&) {
    m_Remembered = ReadState();
}

void Driver::Recall(const Command& command) {
    Type(Command("type " + Display(ValueOf(m_Remembered, command.Text(0)))));
}

void Driver::Expect(const Command& command) {
    const std::string& key = command.Text(0);
    const DriverValue actual = ValueOf(ReadState(), key);
    const std::string relation = command.Count() > 2 ? command.Text(1) : "==";
    const Command::Word& word = command.At(command.Count() > 2 ? 2 : 1);
    const DriverValue expected = word.text.starts_with(kBefore) && !word.quoted
                                     ? Raised(ValueOf(m_Remembered, key), word.text.substr(kBefore.size()))
                                     : ReadLike(actual, word.text);
    if (!Holds(actual, relation, expected))
        throw CommandFailure(fmt::format("{} is {}, not {} {}", key, Display(actual), relation, Display(expected)));
}

} // namespace plink
