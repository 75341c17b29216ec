#pragma once

#include <optional>
#include <string>
#include <vector>

namespace plink {

// The portraits. Each name is also that of its picture; Nib stands on the left and everybody else on the right.
enum class DialogueCharacter {
    DEFAULT,
    NIB_NEUTRAL,
    NIB_ANGRY,
    NIB_HAPPY,
    NIB_SAD,
    NIB_CONFUSED,
    TIKO_NEUTRAL,
    TIKO_ANGRY,
    TIKO_HAPPY,
    TIKO_PISSED,
    TIKO_SHOCKED,
    STSH_NEUTRAL,
    STSH_ANGRY,
    STSH_HAPPY,
    STSH_PISSED,
    STSH_SHOCKED,
    NIB_NERVOUS,
    NIB_SHOCKED,
    TIKO_NERVOUS,
    TIKO_SLEEP
};

// The script of one dialogue; assets/dialogue/README.md describes its file.
struct DialogueKey {
    enum class Side { None, Left, Right };

    struct Line {
        std::string m_DialogueLineID;
        std::string m_DialogCharacterName; // a text id too
        Side m_DialogueCharacterSide = Side::None;
        DialogueCharacter m_DialogueCharacterLeft = DialogueCharacter::DEFAULT;
        DialogueCharacter m_DialogueCharacterRight = DialogueCharacter::DEFAULT;
    };

    // Both give none, and log why, for a script that is missing or has a malformed row.
    static std::optional<DialogueKey> Load(const std::string& key);
    static std::optional<DialogueKey> Parse(const std::string& key, std::string_view text);

    std::string m_Name;
    std::vector<Line> m_Lines;
};

} // namespace plink
