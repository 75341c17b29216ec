/*
 * Converts a mail's texts between JSON and an object, and picks the one for a language.
 */
#include "services/mail/MailLocalisationObject.h"

#include "foundation/Logging.h"
#include "services/mail/MailJson.h"

#include <array>

namespace plink {

namespace {

// Reading and writing share this list, so a member added here is both stored and restored. The
// generic parameter takes the mutable object that a read fills and the const one that ToJson
// passes.
constexpr auto kTextMembers = [](auto& texts, auto visit) {
    visit("messageId", texts.messageId);
    visit("EN", texts.EN);
    visit("JA", texts.JA);
    visit("ZH", texts.ZH);
    visit("ZHTW", texts.ZHTW);
    visit("KO", texts.KO);
    visit("ID", texts.ID);
    visit("created", texts.created);
};

// The texts that a player reads, which a read repairs.
constexpr std::array<std::string_view, 6> kReadTexts{"EN", "JA", "ZH", "ZHTW", "KO", "ID"};

} // namespace

// The reference points into this object, so a caller that outlives it must copy the text, as
// UpdateMailData does into its map.
const std::string& MailLocalisationObject::GetLocalizedMessage(LanguageEnum language) const {
    switch (language) {
    case LanguageEnum::JA:
        return JA;
    case LanguageEnum::ZH:
        return ZH;
    case LanguageEnum::ZHTW:
        return ZHTW;
    case LanguageEnum::KO:
        return KO;
    case LanguageEnum::ID:
        return ID;
    default:
        return EN;
    }
}

std::optional<MailLocalisationObject> MailLocalisationObject::FromJson(std::string_view text) {
    bool isRepaired = false;
    std::optional<MailLocalisationObject> texts =
        mail_json::Read<MailLocalisationObject>(mail_json::Parse(text, kReadTexts, isRepaired), kTextMembers);
    // Texts that give no object are not reported here; UpdateMailData warns of those itself.
    if (texts && isRepaired)
        Logging::LogWarning(
            "[MailLocalisationObject] A mail's texts are not UTF-8; they show with replacement characters.");
    return texts;
}

std::string MailLocalisationObject::ToJson() const {
    return JsonText(mail_json::Write(*this, kTextMembers));
}

} // namespace plink
