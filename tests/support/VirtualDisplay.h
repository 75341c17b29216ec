#pragma once

#include <sys/types.h>

namespace plink {

// An X server without a screen, which this process uses as its display for as long as the object lives.
class VirtualDisplay {
public:
    enum class Drawing { OpenGL, None };

    // Without drawing, the server offers windows but no graphics context.
    explicit VirtualDisplay(Drawing drawing = Drawing::OpenGL);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    bool IsReady() const { return m_Ready; }

private:
    pid_t m_Server = -1;
    bool m_Ready = false;
};

} // namespace plink
