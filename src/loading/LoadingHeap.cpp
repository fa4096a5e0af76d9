// SPDX-License-Identifier: MIT
#include "loading/LoadingHeap.h"

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace {
// Where glibc's own adjustment settles once it has freed a picture-sized
// block (it trims at twice the largest block it freed), kept after loading.
constexpr int kSettledTrimThreshold = 8 << 20;
// The largest block glibc serves from a heap rather than from a mapping of
// its own; the biggest picture (1280x720) is well below it.
constexpr std::size_t kHeapBlockLimit = 32u << 20;
constexpr std::uintptr_t kHugePage = 2u << 20;
constexpr std::size_t kMaxBlocks = 16;

// Asks for 2 MiB pages over the whole pages inside [begin, begin + size).
void adviseHugePages(void* begin, std::size_t size) {
    const auto start = (reinterpret_cast<std::uintptr_t>(begin) + kHugePage - 1) & ~(kHugePage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(begin) + size) & ~(kHugePage - 1);
#ifdef MADV_HUGEPAGE
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#else
    (void)start;
    (void)end;
#endif
}
}  // namespace

LoadingHeap::LoadingHeap(std::size_t reserveBytes) {
    // One heap for all threads: heaps of the preloader's workers kept some
    // 20 MiB of freed pictures resident after loading that trimming did not
    // give back. Set before any worker starts.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kHeapBlockLimit));
    const std::size_t keep = std::min<std::size_t>(reserveBytes + kHeapBlockLimit, INT_MAX);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(keep));
    // Grow the heap to the reserve in blocks (untouched, so nothing becomes
    // resident yet), mark it for 2 MiB pages, and free it again for reuse.
    std::array<void*, kMaxBlocks> blocks{};
    std::size_t count = 0;
    for (std::size_t left = reserveBytes; left > 0 && count < kMaxBlocks; ++count) {
        const std::size_t size = left < kHeapBlockLimit / 2 ? left : kHeapBlockLimit / 2;
        blocks[count] = std::malloc(size);
        if (!blocks[count]) break;
        adviseHugePages(blocks[count], size);
        left -= size;
    }
    for (std::size_t i = 0; i < count; ++i) std::free(blocks[i]);
    engaged = true;
}

void LoadingHeap::release() {
    if (!engaged) return;
    engaged = false;
    // The heap keeps serving large blocks, as glibc's own adjustment would
    // after the frees of loading, but no longer hoards what is freed.
    mallopt(M_TRIM_THRESHOLD, kSettledTrimThreshold);
    malloc_trim(0);
}

#else

LoadingHeap::LoadingHeap(std::size_t) {}
void LoadingHeap::release() {}

#endif

LoadingHeap::~LoadingHeap() { release(); }
