#pragma once

#include "foundation/text/LanguageEnum.h"

#include <optional>
#include <string>

namespace plink {

// The message of one mail in six languages: a cloud object that the admin console writes once and the game only reads.
struct MailLocalisationObject {
    std::string messageId;
    std::string EN, JA, ZH, ZHTW, KO, ID;
    // In Unix seconds.
    int created = 0;

    // English stands in for the languages that have no text of their own.
    const std::string& GetLocalizedMessage(LanguageEnum language) const;

    static std::optional<MailLocalisationObject> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace plink
