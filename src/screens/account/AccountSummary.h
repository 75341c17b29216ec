#pragma once

#include <string>
#include <string_view>

namespace plink {

class UserData;

// The text of that id, filled with the HQ level, the Rudar, the gems, and the buildings and troops bought.
std::string DescribeProgress(std::string_view textId, const UserData& account);
// Those five on a line each, and below them the user id of an account in the cloud.
std::string AccountSummary(const UserData& account, bool isLocalAccount);
// "Local Account" or "Cloud Account".
std::string AccountTitle(bool isLocalAccount);

} // namespace plink
