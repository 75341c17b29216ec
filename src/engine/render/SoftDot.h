#pragma once

#include "engine/render/Picture.h"

namespace plink {

// A white disc that fades toward its rim: the picture of blob shadows and of plain particles.
const Picture& SoftDot();

} // namespace plink
