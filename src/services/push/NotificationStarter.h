#pragma once

#include "foundation/Singleton.h"

namespace plink {

// Initialises the local-notification service once in a run. The first one survives scene loads.
class NotificationStarter : public Singleton<NotificationStarter> {
    void Initialise() override { KeepFirstPersistent(); }
    void OnStart() override;
};

} // namespace plink
