#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

class Image;
class UI_TextmeshWithUnderlay;

// A name tag for another player, with their guild and level. No screen shows one yet.
class UI_OtherPlayerInfo : public Component {
public:
    static void Build(SceneObject& root);

    // A guild's district shows the guild's icon in place of a level.
    void Initialise(const std::string& playerName, const std::string& guildName, const std::string& level,
                    bool isGuildDistrict);

private:
    Handle<UI_TextmeshWithUnderlay> m_PlayerName, m_GuildName, m_PlayerLevel;
    Handle<Image> m_Icon;
};

} // namespace plink
