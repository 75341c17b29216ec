#pragma once

#include "engine/core/Local.h"
#include "engine/scene/Component.h"

namespace plink {

// The panel that narrows the buildings and troops tabs to the entries of one people, type, availability and colour.
class UI_FilterPanel : public Component {
public:
    // The tab's list is filled again when it is next shown.
    static void RefreshBuildings() { Local<StaleLists>().m_RefreshBuilding = true; }

private:
    struct StaleLists {
        bool m_RefreshBuilding = false;
    };
};

} // namespace plink
