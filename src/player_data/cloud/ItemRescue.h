#pragma once

#include "engine/scene/Component.h"
#include "player_data/saves/SaveFileType.h"

namespace plink {

struct CloudRead;

// Brings back the buildings or troops of an item file that was found damaged or gone. The game starts without them,
// and their kind is not uploaded. Once the cloud can be reached and no panel is open, its copy is added to whatever
// the player has acquired since, and the game reloads to show it.
class ItemRescue : public Component {
private:
    void OnFrame() override;
    void Restore(SaveFileType kind, const CloudRead& file);

    bool m_IsAsking = false;
    float m_RetryCountdown = 0.0f;
};

} // namespace plink
