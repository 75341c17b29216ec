#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace plink {

class DrawList;

// Draws with OpenGL ES 3. It does its own multisampling, so a window needs neither samples nor a depth buffer. A host
// with a window makes its context current before the first call here, and keeps it until the engine has gone.
class Renderer {
public:
    // Into the window of the current context, in its middle and on a dark ground. The host swaps.
    static void Draw(const DrawList& list, Vec2 windowPixels);
    // Into memory. Without a current context it makes one that needs no display; if that fails too, it logs an error
    // and gives an empty bitmap.
    static Bitmap DrawToBitmap(const DrawList& list);
    // The whole screen as it is now.
    static Bitmap CaptureScreen();
};

} // namespace plink
