/*
 * Replaces the global forms of operator new and delete so that requests for memory can be counted.
 * Each new goes through Allocate or AllocateAligned, which add one to the thread's count, and each
 * delete ends in std::free. Since the count only grows, a caller measures a stretch of code by
 * reading Count before and after it and subtracting.
 */
#include "app/Allocations.h"

#include <cstdlib>
#include <new>

namespace plink::Allocations {
namespace {

// One counter for each thread needs no locking, and the work of other threads does not disturb a
// measurement.
thread_local std::int64_t s_Count = 0;

void* Allocate(std::size_t size) {
    // Counted before the call, so a request that fails counts too.
    ++s_Count;
    // Zero bytes still make a block of its own.
    return std::malloc(size ? size : 1);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++s_Count;
    // Rounds the size up: 100 bytes at an alignment of 64 become (100 + 63) / 64 * 64 = 128.
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a multiple of the alignment.
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

// The ordinary forms of new must not return null, so a failed request becomes an exception here.
void* OrThrow(void* block) {
    if (!block)
        throw std::bad_alloc();
    return block;
}

} // namespace

std::int64_t Count() {
    return s_Count;
}

} // namespace plink::Allocations

using plink::Allocations::Allocate;
using plink::Allocations::AllocateAligned;
using plink::Allocations::OrThrow;

void* operator new(std::size_t size) {
    return OrThrow(Allocate(size));
}
void* operator new[](std::size_t size) {
    return OrThrow(Allocate(size));
}
// The nothrow forms leave out OrThrow, because their callers expect null on failure.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
// The language picks the aligned forms for types that need more than the default alignment of new.
void* operator new(std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return OrThrow(AllocateAligned(size, alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

// std::free takes blocks from both malloc and aligned_alloc, and does nothing for null, so one
// body serves all the forms of delete.
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
// A new expression with nothrow calls this form by itself when the constructor throws.
void operator delete(void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(block);
}
