#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Templates.h"

namespace plink {

class InputField;
class Widget;

// A picker of countries in two columns, which writes the confirmed one into a location field. No screen opens it yet.
class UI_CountryMenu : public Component {
public:
    static void Build(SceneObject& root);

    void PopulateCountry();
    // Takes the buttons away and forgets the selection.
    void ClearCountry();
    // Takes the buttons away and copies the selection into the location field.
    void ConfirmCountry();
    void CountryButtonClicked(const std::string& countryButtonString);
    SceneObject* GetParentTransformForButtonIndexCountry(int index) const;

    Handle<InputField> m_LocationInputField, m_SelectLocationInputField;

private:
    void OnEnable() override { PopulateCountry(); }
    void OnFrame() override;
    void OnDisable() override { ClearCountry(); }
    void DestroyButtons();

    ObjectTemplate m_CountryButtonTemplate;
    std::vector<Handle<SceneObject>> m_CountryButton;
    Handle<Widget> m_CountryButtonsParent;
    Handle<SceneObject> m_CountryButtonsParentLeft, m_CountryButtonsParentRight;
    float m_ButtonPlacementOffsetY = -100.0f;
    // A button shows between these distances from the bottom and from the top of the screen, in pixels.
    float m_ButtonYActiveMinimumOffset = -100.0f;
    float m_ButtonYActiveMaximumOffset = -100.0f;
};

} // namespace plink
