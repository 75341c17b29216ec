#pragma once

namespace plink {

// The social network that an account is linked to. The names are part of cloud keys and of the user file.
enum class SocialNetworkEnum { NONE, FACEBOOK, GOOGLE };

} // namespace plink
