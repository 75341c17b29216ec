#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The place for a compression test beside the encryption test. It does nothing.
class TestCompression : public Component {};

} // namespace plink
