#pragma once

#include "engine/core/Math.h"
#include "foundation/Singleton.h"

namespace plink {

// The pool of coin bursts that appear under the player's taps.
class VaziFXPoolManager : public Singleton<VaziFXPoolManager> {
public:
    void SpawnFromPool(Vec2 screenPoint);
};

} // namespace plink
