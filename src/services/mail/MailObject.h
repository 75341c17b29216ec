#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "foundation/text/LanguageEnum.h"
#include "player_data/account/UserId.h"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plink {

struct CloudRead;

enum class MailStatusEnum { PENDING, EXPIRED, CLAIMED };

// One reward mail. A player's whole inbox is one cloud object, a JSON array of these, which both the game and the admin
// console rewrite. Everything in it comes from outside: show its texts literally and test its ids before using them.
struct MailObject {
    std::string mailId;
    std::string senderId = kNoId;
    std::string senderName;
    std::string recipientId;
    RewardTypeEnum rewardType = RewardTypeEnum::NONE;
    std::string rewardTechnicalName;
    int rewardAmount = 0;
    // In Unix seconds.
    int expiryTimestamp = 0;
    // Names the MailLocalisationObject that has the message in every language.
    std::string messageId;
    MailStatusEnum status = MailStatusEnum::PENDING;
    std::string message;
    LanguageEnum language = LanguageEnum::EN;

    bool IsExpired(int now) const { return now >= expiryTimestamp; }
    // False for an id that the device could not remember as claimed, so that the mail would pay again and again.
    bool HasSoundId() const;
    bool operator==(const MailObject&) const = default;
};

using MailList = std::vector<MailObject>;

// A missing or empty object is an empty inbox. None after a failed read, and for a text that is not a list of mails:
// the inbox is then unknown and must not be written.
std::optional<MailList> ReadMailList(const CloudRead& read);
std::string MailListToJson(std::span<const MailObject> mails);

} // namespace plink
