#pragma once

#include "foundation/Singleton.h"

namespace plink {

// Marks the canvas on which every panel is opened.
class UI_UICanvasScript : public Singleton<UI_UICanvasScript> {
private:
    void Initialise() override { ReportDuplicate(); }
};

} // namespace plink
