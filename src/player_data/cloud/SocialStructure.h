#pragma once

#include "player_data/cloud/SaveSocialLink.h"

#include <optional>
#include <string_view>

namespace plink {

// A record of the database's social table: which account a social login leads to, and from which device.
struct SocialStructure {
    SocialStructure() = default;
    explicit SocialStructure(const SaveSocialLink& data)
        : stype(data.socialLinkType), sid(data.socialId), udid(data.udid), uid(data.userId),
          timestamp(data.linkedTimestamp) {}

    // Nothing unless the text is a JSON object. A member that is absent or of another type stays empty.
    static std::optional<SocialStructure> FromJson(std::string_view json);
    std::string ToJson() const;

    std::string stype;
    std::string sid;
    std::string udid;
    std::string uid;
    int timestamp = 0;
};

} // namespace plink
