#pragma once

#include "engine/scene/Component.h"
#include "player_data/cloud/BackOff.h"
#include "player_data/saves/SaveFileType.h"

#include <array>

namespace plink {

struct CloudRead;

// Brings back the buildings or troops of an item file that was found damaged, gone or of another account. The game
// starts without them, and their kind is not uploaded. Once the cloud can be reached and no panel is open, its copy is
// added to whatever the player has acquired since, and the game reloads to show it.
//
// An answer that cannot be read whole adds nothing and keeps the kind from being uploaded: the cloud's copy is asked
// for again, less and less often while the answers stay unreadable or the cloud refuses.
class ItemRescue : public Component {
public:
    static constexpr float kFirstRetrySeconds = 3.0f;
    static constexpr float kLongestRetrySeconds = 300.0f;

private:
    struct Lost {
        SaveFileType kind;
        BackOff retries{kFirstRetrySeconds, kLongestRetrySeconds};
        float countdown = 0.0f;
    };

    void OnFrame() override;
    void Restore(Lost& lost, const CloudRead& file);

    std::array<Lost, 2> m_Kinds{Lost{SaveFileType::BUILDINGS}, Lost{SaveFileType::TROOPS}};
    bool m_IsAsking = false;
};

} // namespace plink
