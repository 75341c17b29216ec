#pragma once

#include "foundation/Singleton.h"

namespace plink {

// Listens for push messages, from when the cloud is known to be usable until the scene ends.
class Halyard_OneSignalManager : public Singleton<Halyard_OneSignalManager> {
public:
    void RegisterListener();
    void UnregisterListener();
};

} // namespace plink
