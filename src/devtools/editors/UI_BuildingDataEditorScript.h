#pragma once

#include "devtools/editors/HeightEditor.h"
#include "world/buildings/Building_DataScript.h"

namespace plink {

// Edits a building's height.
class UI_BuildingDataEditorScript : public HeightEditor {
public:
    // Ignores an object that is no building.
    void InitializeWithInformation(SceneObject& object) {
        if (object.Get<Building_DataScript>())
            Edit(object);
    }
};

} // namespace plink
