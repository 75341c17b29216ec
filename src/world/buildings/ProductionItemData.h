#pragma once

namespace plink {

// The base of the records of what a building can produce.
struct ProductionItemData {};

} // namespace plink
