#pragma once

#include "engine/scene/Component.h"

namespace plink {

class UserData;

// Grows the HQ's head from half its size at level 0 to its full size at level 100.
class HQ_HeadScaleBasedOnLvl : public Component {
public:
    void UpdateScale();
    void HandledPlayerDataLoaded(UserData&) { UpdateScale(); }

    void OnStart() override;
    void OnDestroy() override;
};

} // namespace plink
