// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// The memory that start-up fills: decoded pictures, the decoder's own buffers
// and the textures they are uploaded into, some 60 MiB in all, nearly all of
// it touched for the first time. The first touch of each 4 KiB page costs a
// fault (several microseconds on a virtual machine), so by default start-up
// spends more time faulting pages in than decoding them.
//
// While a LoadingHeap lives, glibc's allocator serves every thread from one
// heap, serves blocks up to 32 MiB from it instead of mapping each one apart,
// keeps freed blocks for reuse instead of returning them at once, and backs
// the heap with 2 MiB pages where the system allows it: a decoded picture
// freed after its upload becomes the next texture, and a fresh 2 MiB page
// costs one fault instead of 512. release() hands whatever is left free back
// to the system and trims from then on about where glibc's own adjustment
// would. The one heap stays: the few threads left after loading allocate
// next to nothing.
//
// It only changes how the allocator serves memory (the reserve it grows is
// freed at once). It does nothing where the allocator is not glibc's, or under
// AddressSanitizer, which brings an allocator of its own.
class LoadingHeap {
public:
    // Room for what start-up decodes and uploads, with the preloader's
    // decoded pictures waiting ahead of the main thread.
    static constexpr std::size_t DefaultReserveBytes = 96u << 20;

    explicit LoadingHeap(std::size_t reserveBytes = DefaultReserveBytes);
    ~LoadingHeap();
    LoadingHeap(const LoadingHeap&) = delete;
    LoadingHeap& operator=(const LoadingHeap&) = delete;

    // Loading is over: give back the free memory. Safe to call twice.
    void release();

private:
    bool engaged = false;
};
