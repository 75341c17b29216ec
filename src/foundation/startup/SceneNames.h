/*
 * Gives every user of these scenes one spelling of their names.
 */
#pragma once

namespace plink {

inline constexpr const char* kLoadingSceneName = "LoadingScreen";
inline constexpr const char* kMainSceneName = "MainScene";

} // namespace plink
