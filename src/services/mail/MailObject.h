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

// A stored list, read a mail at a time: one mail that cannot be read spoils only itself.
struct MailInbox {
    MailList mails;
    // The entries that cannot be read, as the stored text has them. Whoever rewrites the list keeps them, after the
    // mails, so that nothing that the sender meant for the player is lost.
    std::vector<std::string> unreadable;
};

// A missing or empty object is an empty inbox. None after a failed read, and for a text that is not a list: the inbox
// is then unknown and must not be written. An entry that is not a whole mail of the stored form is left out, with a
// warning, and so is one without its id, its recipient, its reward's kind or amount, its expiry or its status. A mail
// whose message or sender's name has bytes that are not UTF-8 reads with each such byte replaced, with a warning, and
// is written back so; one that has them anywhere else, in the names of its members too, is left out.
std::optional<MailInbox> ReadMailInbox(const CloudRead& read);
// The mails that can be read.
std::optional<MailList> ReadMailList(const CloudRead& read);
std::string MailListToJson(std::span<const MailObject> mails, std::span<const std::string> unreadable = {});

} // namespace plink
