#pragma once

#include "engine/scene/Component.h"

namespace plink {

// The notes of the running version.
class UI_Popup_PatchNotes : public Component {
public:
    void Init(Callback<> action);
};

} // namespace plink
