#pragma once

#include "foundation/text/LocalizationTextData.h"
#include "foundation/text/Strings.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plink {

// Turns a text id into the text that the player sees, in the language that they chose. The table is the sheet
// assets/text/texts.tsv, read once.
class Global_Localisation {
public:
    // An empty cell gives the id. So does an id that is not in the table, with an error in the log.
    static const std::string& GetText(std::string_view textId);
    // The text with its icon tags, such as "{iconGems}", turned into markup, and "{0}", "{1}"... filled in.
    template <class First, class... Rest>
    static std::string GetText(std::string_view textId, const First& first, const Rest&... rest) {
        return Strings::Format(ReplaceIconTags(GetText(textId)), first, rest...);
    }

    // The id's row; -1, with a warning, when there is none.
    static int GetIDFromTextString(std::string_view textID);
    static bool HasText(std::string_view textId);
    static std::span<const LocalizationTextData> GetRows();
    // The English text of the row whose text in the player's language is `shown`; `shown` itself when the player
    // reads English or no row has that text, such as a text with its blanks filled in.
    static std::string_view EnglishOf(std::string_view shown);

private:
    static std::string ReplaceIconTags(std::string text);
};

} // namespace plink
