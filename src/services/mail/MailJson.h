#pragma once

#include "foundation/utilities/EnumNames.h"
#include "player_data/cloud/JsonText.h"

#include <limits>
#include <span>

// Reads the members of the mail records. One that is absent or null keeps its default; one of the wrong kind, or out of
// range, gives false.
namespace plink::mail_json {

inline bool ReadValue(std::string_view value, std::string& text) {
    text = value;
    return true;
}

inline bool ReadValue(long long value, int& number) {
    using Limits = std::numeric_limits<int>;
    const bool fits = value >= Limits::min() && value <= Limits::max();
    if (fits)
        number = int(value);
    return fits;
}

inline bool ReadValue(std::string_view /*value*/, int& /*number*/) {
    return false;
}

inline bool ReadValue(long long /*value*/, std::string& /*text*/) {
    return false;
}

// By its name in any letter case, or by its number.
template <class Enum>
requires std::is_enum_v<Enum>
bool ReadValue(std::string_view name, Enum& result) {
    const std::optional<Enum> parsed = ParseEnum<Enum>(Strings::ToUpper(name));
    result = parsed.value_or(result);
    return parsed.has_value();
}

template <class Enum>
requires std::is_enum_v<Enum>
bool ReadValue(long long value, Enum& result) {
    int number = 0;
    const std::optional<Enum> parsed = ReadValue(value, number) ? EnumFromInt<Enum>(number) : std::nullopt;
    result = parsed.value_or(result);
    return parsed.has_value();
}

// A text or a whole number; anything else is of the wrong kind for every member.
template <class Member>
bool ReadValue(const Json& value, Member& member) {
    if (value.is_string())
        return ReadValue(std::string_view(value.get_ref<const std::string&>()), member);
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() <= std::numeric_limits<long long>::max() &&
               ReadValue(value.get<long long>(), member);
    return value.is_number_integer() && ReadValue(value.get<long long>(), member);
}

// `members(record, visit)` calls `visit(key, member)` for each member, in the stored order.
template <class Record>
std::optional<Record> Read(const Json& object, auto members) {
    Record record;
    bool isSound = object.is_object();
    members(record, [&](const char* key, auto& member) {
        const auto value = object.find(key);
        isSound = isSound && (value == object.end() || value->is_null() || ReadValue(*value, member));
    });
    return isSound ? std::optional(std::move(record)) : std::nullopt;
}

Json Write(const auto& record, auto members) {
    Json object;
    members(record, [&]<class Member>(const char* key, const Member& member) {
        if constexpr (std::is_enum_v<Member>)
            object[key] = NameOf(member);
        else
            object[key] = member;
    });
    return object;
}

// The replacement character, as stored.
inline constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The position of the quote that closes a JSON string whose text begins at `start`: the first one that no backslash
// escapes. None when the string is not closed.
std::size_t StringEnd(std::string_view text, std::size_t start);

// The members of a record that a player reads, and the only ones that a read may repair.
using ReadTexts = std::span<const std::string_view>;

// A copy of the JSON text of one object in which each byte that begins no UTF-8 character, and each escaped half of a
// surrogate pair that stands alone, is the replacement character, but only inside the text values of the object's own
// members that `readTexts` names; none when they have neither. JSON must be UTF-8, and its readers refuse a whole text
// for one such byte, which a hand-edited or foreign text may well have. Anything else, the names of the members
// included, stays as it is, so that a text with such bytes elsewhere is still refused: a repaired name or id would no
// longer be what was sent.
std::optional<std::string> WithCharactersReplaced(std::string_view object, ReadTexts readTexts);

// Gives a discarded value for a text that is not JSON; one that is not UTF-8 only in the values of `readTexts` is read
// with those bytes replaced, and `isRepaired` set. No record nests, so whatever lies deeper than a member of a listed
// record is dropped: copying it could exhaust the stack.
inline Json Parse(std::string_view text, ReadTexts readTexts, bool& isRepaired) {
    constexpr int kDeepestLevel = 2;
    const auto parse = [](std::string_view json) {
        return Json::parse(
            json, [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestLevel; }, false);
    };
    Json parsed = parse(text);
    isRepaired = false;
    if (parsed.is_discarded())
        if (const std::optional<std::string> replaced = WithCharactersReplaced(text, readTexts)) {
            parsed = parse(*replaced);
            isRepaired = !parsed.is_discarded();
        }
    return parsed;
}

} // namespace plink::mail_json
