#pragma once

#include "engine/scene/Component.h"

namespace plink {

class Image;
class UI_TextmeshWithUnderlay;

// The overlay that blocks the game while an account or network operation runs. UI_Panel puts it up and takes it down.
class UI_Loading : public Component {
public:
    static constexpr const char* kTemplate = "ServerPrefabs/UI_Loading";
    static void Build(SceneObject& root);

    // Locks the camera's input.
    void Init();
    // Leaves the text, and goes on blocking.
    void HideBackground();
    // Releases the camera's input and destroys the overlay.
    void Hide();

private:
    void OnStart() override;

    Handle<UI_TextmeshWithUnderlay> textLoading;
    Handle<Image> loadingSprite;
};

} // namespace plink
