#pragma once

#include <cstdint>

// What the benchmark program takes from the system.
namespace plink::Memory {

// How often this thread has called operator new.
std::int64_t Allocations();
// The heap that is in use, by the libraries too.
double HeapKilobytes();
// The most that the process has ever held. It includes the graphics driver once any benchmark has drawn.
double PeakResidentMegabytes();

} // namespace plink::Memory
