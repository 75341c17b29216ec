#include "screens/statistics/UI_PlayerStats.h"

#include "economy/facilities/FacilityData.h"
#include "hud/widgets/AddText.h"
#include "screens/shared/DialogParts.h"

namespace plink {

using namespace kit;
using namespace screens;

namespace {

// Eight to a line.
constexpr Vec2 kCellSize{104.0f, 104.0f};
constexpr Color kLockedTint = Color::Hex(0x4A2E14, 0.3f);

// A heading with an icon, and the grid below it.
std::pair<UI_TextmeshWithUnderlay*, SceneObject*> AddCollection(Widget& list, const std::string& name) {
    Widget& heading = AddRow({list, name + "Heading", At::Top(72)}, kGap, Align::Start);
    AddIcon({heading, "Icon", At::Left(64)}, HudPicture("Tab" + name));
    auto& title = AddText({heading, "Title"}, kHeading.Sized(38).Left());
    return {&title, &AddGroup({list, name, At::Top(kFit)}, Layout::Grid(kCellSize, kSmallGap)).Owner()};
}

} // namespace

void UI_PlayerStats::Build(SceneObject& root) {
    auto& stats = root.Add<UI_PlayerStats>();
    Widget& body = AddDialog(stats, "POPUP_STATS_TITLE", kTallPanel).body;
    stats.BuildTown(body);
    stats.m_ScrollRect = AddScrollList({body, "List"});
    stats.BuildFigures(*stats.m_ScrollRect->m_Content);
    stats.BuildCollections(*stats.m_ScrollRect->m_Content);
}

void UI_PlayerStats::BuildTown(Widget& body) {
    Image& town = AddListRow({body, "Town", At::Top(168)}, Surface::Highlight);
    AddIcon({town, "Icon", At::Left(128)}, HudPicture("TabHQ"));
    Widget& names = AddColumn({town, "Names"}, 0, Align::Center);
    m_PlayerName = AddText({names, "Name", At::Top(64)}, kHeading.Left().OneLine());
    m_PlayerName->m_DefaultText->SetLiteral(true);
    m_TownType = AddText({names, "Type", At::Top(48)}, kCaption.Sized(32).Left().OneLine());
    m_HQLevel = AddText({town, "Level", At::Left(200)}, kTitle.OneLine());
}

void UI_PlayerStats::BuildFigures(Widget& list) {
    Image& card = AddCard({list, "Figures", At::Top(kFit)});
    card.SetLayout(Layout::Column(0).Padded(kWideGap));
    const auto addLine = [&](const char* name, std::string_view icon, const char* textId) -> Widget& {
        Widget& line = AddRow({card, name, At::Top(64)});
        AddIcon({line, "Icon", At::Left(52)}, icon);
        AddLabel({line, "Title"}, kBody.Sized(32).Left().OneLine(), Localised(textId));
        return line;
    };
    const auto addFigure = [&](const char* name, std::string_view icon, const char* textId) {
        return &AddText({addLine(name, icon, textId), "Value", At::Left(kFit)}, kHeading.Sized(36).OneLine());
    };
    m_RudarPerTap = addFigure("PerTap", HudPicture("TapRate"), "POPUP_STATS_AKG");
    m_RudarPerSecond = addFigure("PerSecond", HudPicture("IdleRate"), "POPUP_STATS_PKG");
    m_CurrentVaziAmount = addFigure("Rudar", kRudarIcon, "POPUP_STATS_KOINAMT");
    m_CurrentGemAmount = addFigure("Gems", kGemIcon, "POPUP_STATS_GEMAMT");
    m_OfflineVaziStorageTimeLimit =
        addFigure("Offline", HudPicture("Hourglass"), "POPUP_STATS_MAXOFFLINETIMEDURATION_TITLE");
    AddDivider({card, "Divider", At::Top(kGap)});
    m_TotalBuildingCollected = addFigure("BuildingCount", HudPicture("TabBuildings"), "POPUP_STATS_BUILDINGSCOLLECTED");
    m_TotalTroopsCollected = addFigure("TroopCount", HudPicture("TabTroops"), "POPUP_STATS_TROOPSCOLLECTED");
    m_TotalFacilitiesUnlocked = addFigure("FacilityCount", HudPicture("TabFacilities"), "POPUP_STATS_FACSCOLLECTED");
    AddDivider({card, "Divider", At::Top(kGap)});
    m_LifetimeSparkEarned = addFigure("Sparks", kSparkIcon, "POPUP_STATS_LIFETIMESPARKS_TITLE");
    m_LifetimeSparkVaziBoost = addFigure("SparkBoost", HudPicture("Upgrade"), "POPUP_STATS_SPARKBOOST_TITLE");

    Widget& achievements = addLine("Achievements", HudPicture("Achievements"), "MENU_ACHIEVEMENTS_TITLE");
    const ProgressBar bar = AddProgressBar({achievements, "Bar", At::Center(360, 48)});
    bar.slider.SetRange(0.0f, 100.0f);
    m_AchievementCompleteSlider = bar.slider;
    m_AchievementsCompletedNumber = UI_TextmeshWithUnderlay::On(bar.label);
}

void UI_PlayerStats::BuildCollections(Widget& list) {
    const auto [title, facilities] = AddCollection(list, "Facilities");
    title->SetText(Localised("POPUP_STATS_FACSUNLOCKED"));
    for (const FacilityData& facility : Settings().m_FacilitiesData) {
        const Image& cell = AddCard({*facilities, facility.m_FacilityName}, Surface::Well);
        Image& icon = AddIcon({cell, "Icon", At::Fill().Inset(4)});
        icon.SetPicture(facility.m_IconSprite);
        icon.SetColor(kLockedTint);
        m_FacilityList.emplace_back(icon);
        m_FacilityLockedImage.emplace_back(
            AddIcon({cell, "Lock", At::BottomRight(48, 48).Inset(4)}, HudPicture("Lock")).Owner());
    }
    std::tie(m_BuildingsCollectedTitle, m_BuildingParent) = AddCollection(list, "Buildings");
    std::tie(m_TroopsCollectedTitle, m_TroopParent) = AddCollection(list, "Troops");
}

} // namespace plink
