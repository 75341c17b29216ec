#pragma once

#include <cstdint>

// How often this thread has asked for memory through operator new, in any of its forms. This test program replaces
// every form of the operators so as to count them, also under the sanitizers, which then see the blocks as the C
// allocator's.
namespace plink::Allocations {

std::int64_t Count();

} // namespace plink::Allocations
