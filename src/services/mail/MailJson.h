#pragma once

#include "foundation/utilities/EnumNames.h"
#include "player_data/cloud/JsonText.h"

#include <limits>

// Reads the members of the mail records. One that is absent or null keeps its default; one of the wrong kind, or out of
// range, gives false.
namespace plink::mail_json {

inline bool ReadValue(const Json& value, std::string& text) {
    if (value.is_string())
        text = value.get<std::string>();
    return value.is_string();
}

inline bool ReadValue(const Json& value, int& number) {
    using Limits = std::numeric_limits<int>;
    const bool fits =
        value.is_number_integer() && value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max();
    if (fits)
        number = value.get<int>();
    return fits;
}

// By its name in any letter case, or by its number.
template <class Enum>
requires std::is_enum_v<Enum>
bool ReadValue(const Json& value, Enum& result) {
    std::optional<Enum> parsed;
    if (int number = 0; ReadValue(value, number))
        parsed = EnumFromInt<Enum>(number);
    else if (std::string name; ReadValue(value, name))
        parsed = ParseEnum<Enum>(Strings::ToUpper(name));
    result = parsed.value_or(result);
    return parsed.has_value();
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

// Gives a discarded value for a text that is not JSON. No record nests, so whatever lies deeper than a member of a
// listed record is dropped: copying it could exhaust the stack.
inline Json Parse(std::string_view text) {
    constexpr int kDeepestLevel = 2;
    return Json::parse(
        text, [](int depth, Json::parse_event_t, Json&) { return depth <= kDeepestLevel; }, false);
}

} // namespace plink::mail_json
