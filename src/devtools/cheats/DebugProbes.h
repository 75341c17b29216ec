#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/InputField.h"
#include "foundation/Singleton.h"

// Small aids for test screens. None changes the player's state, so they work in every environment.
namespace plink {

// A click empties the field and shows the player's user id.
class DebugGenerateRecoveryBtn : public Component, public PointerListener {
public:
    Handle<InputField> m_InputField;
    Handle<Text> m_UserIDText;

private:
    void OnPointerClick(const PointerEvent&) override;
};

// A click is logged, and that is all.
class DebugRecoverAccountBtn : public Component, public PointerListener {
    void OnPointerClick(const PointerEvent&) override;
};

// Takes clicks and does nothing with them.
class DebugUpgradeFacility : public Component, public PointerListener {};

// Logs each frame in which its object has moved.
class DebugTrackTransformChange : public Component {
    void OnStart() override { m_CurrentPos = Owner().Position(); }
    void OnFrame() override;

    Vec3 m_CurrentPos{0.0f};
};

// Switches that a developer can flip. The game reads none of them.
class DebugToolsManager : public Singleton<DebugToolsManager> {
public:
    void ToggleHideCollectionicons() { m_HideCollectionIcons = !m_HideCollectionIcons; }

    bool m_HideCollectionIcons = false;
};

} // namespace plink
