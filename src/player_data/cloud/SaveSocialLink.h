#pragma once

#include <string>

namespace plink {

// The link between a social login and an account, as the game builds it. It is stored as a SocialStructure.
struct SaveSocialLink {
    std::string socialLinkType; // the name of a SocialNetworkEnum value
    std::string socialId;
    std::string udid;
    std::string userId;      // "-1" for a player without an id
    int linkedTimestamp = 0; // Unix seconds
};

} // namespace plink
