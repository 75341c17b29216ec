#pragma once

#include "app/driver/Driver.h"
#include "app/driver/ScratchFolder.h"
#include "engine/render/DrawList.h"

#include <sstream>

namespace plink {

// The real game for a benchmark: played by the driver on the simulated clock, with seeded chance and a folder of its
// own. No pirates come unless they are called. A command that fails, or an error in the log, ends the program.
class BenchGame {
public:
    static constexpr int kFramesPerSecond = 30;

    BenchGame();
    ~BenchGame();

    // Runs the driver's commands (tests/play/README.md), one a line.
    void Play(std::string_view script);
    // A player past the tutorial, with every facility, a building on every plot and 40 troops.
    void FillIsland(int hqLevel);
    // Runs frames until the loading screen has given way to the island.
    void AwaitIsland();
    // Steps the game and lists what it shows.
    void Frame();
    // The same, with the next part of ten taps a second on the HQ.
    void TappingFrame();

    const DrawList& Drawn() const { return m_Drawn; }

private:
    ScratchFolder m_Folder;
    Log::Sink m_PreviousSink;
    std::optional<Engine> m_Engine;
    std::ostringstream m_Printed;
    std::optional<Driver> m_Driver;
    DrawList m_Drawn;
    int m_TappingFrames = 0;
};

} // namespace plink
