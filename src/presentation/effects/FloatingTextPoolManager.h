#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace plink {

// The pool of amounts that rise from the HQ when Rudar are earned.
class FloatingTextPoolManager : public Singleton<FloatingTextPoolManager> {
public:
    void SpawnFromPool(const std::string& textAmount);
};

} // namespace plink
