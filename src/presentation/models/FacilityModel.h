#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace plink {

// Shows a facility's model and keeps its moving parts going. Every facility is in the scene from the start, most of
// them hidden, so the model is built only when its object is first shown.
class FacilityModel : public Component {
public:
    std::string m_Recipe;

private:
    void OnStart() override;
};

// "Facilities/<name>", whose animator takes the triggers "Spawn" and "LevelUp", and "Facilities/Placeholder".
void RegisterFacilityTemplates();

} // namespace plink
