#pragma once

#include "engine/scene/Component.h"
#include "world/troops/TroopCreatedData.h"
#include "world/troops/TroopSettings.h"

#include <memory>

namespace plink {

// What a troop on the island is. From its creation to its destruction, one of the player's troops is known to the troop
// manager, the speech bubbles and the inventory.
class Troop_DataScript : public Component, public TroopSettings {
public:
    explicit Troop_DataScript(const TroopSettings& settings = {}) : TroopSettings(settings) {}

    // The player's record of it. Null while the troop is being created, and for a pirate.
    std::shared_ptr<TroopCreatedData> m_CreatedData;

private:
    void OnCreate() override;
    void OnDestroy() override;
};

} // namespace plink
