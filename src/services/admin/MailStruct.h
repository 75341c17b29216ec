#pragma once

#include "economy/rewards/RewardTypeEnum.h"
#include "engine/render/Picture.h"
#include "foundation/text/LanguageEnum.h"
#include "player_data/cloud/eHost.h"

#include <array>
#include <optional>
#include <string>

namespace plink {

// One mail as the operator has composed it.
struct MailStruct {
    // The languages of `message`, in its order.
    static constexpr std::array kLanguages{LanguageEnum::EN,   LanguageEnum::JA, LanguageEnum::ZH,
                                           LanguageEnum::ZHTW, LanguageEnum::KO, LanguageEnum::ID};

    // The Unix seconds of an expiry text. None unless it is a date after 1970 that a mail's 32 bits can hold.
    static std::optional<int> ParseExpiry(std::string_view text);

    eHost env = eHost::DEVELOPMENT;
    std::string recipientId;
    RewardTypeEnum rewardType = RewardTypeEnum::NONE;
    // The id of a troop or a building.
    std::string technicalName;
    int rewardAmount = 0;
    // In local time: "12/25/2026 18:30:05".
    std::string expiryDatetime;
    std::array<std::string, kLanguages.size()> message;
    Picture itemSprite;
};

} // namespace plink
