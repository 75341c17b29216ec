#pragma once

namespace plink {

// The quest button, the achievements screens and the quest chain's reward popup.
void RegisterAchievementTemplates();

} // namespace plink
