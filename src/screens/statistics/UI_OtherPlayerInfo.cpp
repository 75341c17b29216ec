/*
 * Builds a name tag and fills it with the strings given to Initialise, which needs the handles
 * that Build stores.
 */
#include "screens/statistics/UI_OtherPlayerInfo.h"

#include "hud/HudViews.h"

namespace plink {

using namespace kit;

void UI_OtherPlayerInfo::Build(SceneObject& root) {
    auto& info = root.Add<UI_OtherPlayerInfo>();
    const auto addText = [](const Spot& spot, const TextStyle& role) {
        Text& text = AddLabel(spot, role.OneLine());
        // Names and levels arrive as finished strings and not as game texts, so they are marked
        // literal.
        text.SetLiteral(true);
        return &UI_TextmeshWithUnderlay::On(text);
    };
    Image& tag = AddListRow(Spot::On(root, At::Center(560, 136)), Surface::Pill);
    info.m_Icon = AddIcon({tag, "Icon", At::Left(kTouchSize)}, hud::HudPicture("Friends"));
    info.m_PlayerLevel = addText({tag, "Level", At::Left(kTouchSize)}, kTitle);
    Widget& names = AddColumn({tag, "Names"}, 0);
    info.m_PlayerName = addText({names, "Name"}, kOverIsland.Left());
    info.m_GuildName = addText({names, "Guild"}, kOverIslandSmall.Left());
}

void UI_OtherPlayerInfo::Initialise(const std::string& playerName, const std::string& guildName,
                                    const std::string& level, bool isGuildDistrict) {
    m_PlayerName->SetText(playerName);
    m_GuildName->SetText(guildName);
    m_PlayerLevel->SetText(level);
    // Level and icon are set as opposites, so one of them shows at a time. Both are set on each
    // call, so a tag can be filled again for another player.
    m_PlayerLevel->SetActive(!isGuildDistrict);
    m_Icon->Owner().SetActive(isGuildDistrict);
}

} // namespace plink
