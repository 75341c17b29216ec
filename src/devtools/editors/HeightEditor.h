#pragma once

#include "engine/ui/InputField.h"

namespace plink {

// The base of the two floating editors: a panel that follows an object across the screen and sets its height, whenever
// Return is held, to the number in its field.
class HeightEditor : public Component {
public:
    // Does nothing unless the field holds a number.
    void UpdateHeight();
    // The object stays chosen.
    void Deactivate() { Owner().SetActive(false); }

    // Shows the object's name.
    Handle<Text> m_TileDataText;
    Handle<InputField> m_HeightField;

protected:
    void Edit(SceneObject& object);

private:
    void OnFrame() override;

    Handle<SceneObject> m_Edited;
    Vec3 m_PrevTilePos{0.0f};
};

} // namespace plink
