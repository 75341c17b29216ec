#pragma once

namespace plink {

// The seasonal shop's panel and the hot button that opens it.
void RegisterSeasonalShopTemplates();

} // namespace plink
