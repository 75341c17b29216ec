#pragma once

#include "foundation/Singleton.h"

namespace plink {

// Links the account to a social-network login.
class SocialNetworkManager : public Singleton<SocialNetworkManager> {
public:
    bool m_IsLoggingIn = false;
};

} // namespace plink
