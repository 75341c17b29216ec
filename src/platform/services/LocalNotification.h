#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace plink {

// A notification as a phone would show it. A desktop uses the title, the message, the small icon and the sound switch.
struct LocalNotification {
    int id = 0;
    double delaySeconds = 0.0;
    std::string title;
    std::string message;
    std::string ticker;
    std::string smallIcon;
    std::string largeIcon;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    // Red, green, blue and alpha.
    std::array<uint8_t, 4> colour{255, 255, 255, 255};
    std::string soundFile;
};

} // namespace plink
