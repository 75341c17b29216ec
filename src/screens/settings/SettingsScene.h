#pragma once

namespace plink {

// The settings screen and the screens that it leads to, the account choice and the statistics.
void RegisterSettingsTemplates();

} // namespace plink
