#pragma once

#include "devtools/overlays/Overlay.h"

#include <string>

namespace plink {

class Audio_Data;
class Audio_DataController;

// While the Audio_DataController on its object is debugging, labels every sounding model with its distance and volumes
// and counts, for each type, how many may play.
class AudioDebugOverlay : public Overlay {
public:
    static std::vector<std::string> LinesOf(const Audio_Data& audio);
    static std::vector<std::string> SummaryOf(const Audio_DataController& controller);

    void DrawOverlay(OverlayPainter& painter) override;
};

} // namespace plink
