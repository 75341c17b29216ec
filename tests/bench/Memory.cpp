/*
 * Replaces the global operator new to count its calls, and asks the C library and the kernel for
 * heap and process sizes.
 */
#include "bench/Memory.h"

#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <new>

namespace plink::Memory {
namespace {

constexpr double kKilo = 1024.0;

// One counter a thread needs no lock and keeps other threads' allocations out of a measurement.
thread_local std::int64_t s_Allocations = 0;

} // namespace

std::int64_t Allocations() {
    return s_Allocations;
}

double HeapKilobytes() {
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / kKilo;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so one division makes megabytes.
    return double(usage.ru_maxrss) / kKilo;
}

} // namespace plink::Memory

// The address sanitizer has allocation functions of its own, and nothing is counted under it.
#ifndef __SANITIZE_ADDRESS__

void* operator new(std::size_t size) {
    ++plink::Memory::s_Allocations;
    if (void* block = std::malloc(size))
        return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

#endif
