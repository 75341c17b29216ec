/*
 * Converts a social record to and from JSON, with the same five keys both ways; text that cannot
 * be parsed gives no record instead of an exception.
 */
#include "player_data/cloud/SocialStructure.h"

#include "foundation/text/Strings.h"
#include "player_data/cloud/JsonText.h"

namespace plink {

std::optional<SocialStructure> SocialStructure::FromJson(std::string_view json) {
    const Json record = Json::parse(json, nullptr, false);
    if (!record.is_object())
        return std::nullopt;
    const auto text = [&](const char* name) {
        const auto member = record.find(name);
        return member != record.end() && member->is_string() ? member->get<std::string>() : std::string();
    };
    const auto time = record.find("timestamp");
    const bool hasTime = time != record.end() && time->is_number_integer();
    // The time is read through its digits, because get<int>() would silently narrow a number too
    // large for an int. Whatever ParseInt rejects becomes 0.
    return SocialStructure({text("stype"), text("sid"), text("udid"), text("uid"),
                            hasTime ? Strings::ParseInt(time->dump()).value_or(0) : 0});
}

std::string SocialStructure::ToJson() const {
    return JsonText({{"stype", stype}, {"sid", sid}, {"udid", udid}, {"uid", uid}, {"timestamp", timestamp}});
}

} // namespace plink
