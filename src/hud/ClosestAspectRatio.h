#pragma once

namespace plink {

// The class of the screen's shape: below 1.5 times as high as wide, in between, or at least twice.
enum class ClosestAspectRatio { TABLET, REGULAR, TALL };

} // namespace plink
