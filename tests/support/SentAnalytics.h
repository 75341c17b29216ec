#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace plink {

// The analytics events written so far in that data folder, each as: hqlevel {"user_id":"-1","level":3}
std::vector<std::string> SentAnalytics(const std::filesystem::path& dataFolder);

} // namespace plink
