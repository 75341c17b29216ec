#pragma once

#include <array>
#include <string>
#include <string_view>

namespace plink {

// The members of a stored mail, in the stored order.
inline constexpr std::array<std::string_view, 12> kMailMemberNames{
    "mailId",       "senderId",        "senderName", "recipientId", "rewardType", "rewardTechnicalName",
    "rewardAmount", "expiryTimestamp", "messageId",  "status",      "message",    "language"};

// The JSON text of a mail with the last letter of one member's name, where it first appears, a byte that is not UTF-8,
// as a damaged disk or a careless editor leaves it.
inline std::string WithDamagedName(std::string text, std::string_view member) {
    const std::string name = "\"" + std::string(member) + "\":";
    const std::size_t at = text.find(name);
    return at == std::string::npos ? text : text.replace(at + member.size(), 1, "\xFF");
}

} // namespace plink
