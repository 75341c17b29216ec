#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "foundation/Singleton.h"

namespace plink {

// Marks the loading scene's canvas, under which the privacy popup is made.
class UI_MainCanvasScript : public Singleton<UI_MainCanvasScript> {
public:
    void OnStart() override { m_ParentCanvas = Owner().GetInParents<Canvas>(); }

    Handle<Canvas> m_ParentCanvas;
};

} // namespace plink
