// SPDX-License-Identifier: MIT
#include "loading/LoadingHeap.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

constexpr std::size_t kMiB = 1u << 20;
constexpr std::size_t kBlock = 4 * kMiB;  // about a 1280x720 picture
constexpr std::size_t kBlocks = 8;

double residentMiB() {
    std::ifstream statm("/proc/self/statm");
    double size = 0, resident = 0;
    statm >> size >> resident;
    return resident * 4096.0 / static_cast<double>(kMiB);
}

// Page faults taken by the calling thread so far.
long threadFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// glibc's default for both: blocks from 128 KiB on are mapped apart, and the
// heap gives back what it has free above 128 KiB.
constexpr int kGlibcDefaultThreshold = 128 * 1024;

// Fewer than this many faults to fill a block means it was memory already
// touched; a fresh 4 MiB takes 1024 faults in 4 KiB pages.
constexpr long kReusedFaults = 64;

// Fills blocks like decoded pictures, frees them, fills them again: while
// loading, the second round lives in the memory the first gave up; release()
// gives it all back.
// Returns 0, or the number of the check that failed, having said why.
int heapReusesAndGivesBack() {
    // Count in 4 KiB pages. Where the heap asks for 2 MiB pages, the kernel
    // hands them out as it has them free: a page touched by the allocator's
    // own bookkeeping can make 2 MiB resident before the count starts, and a
    // fresh block takes a handful of faults, as few as a reused one.
    prctl(PR_SET_THP_DISABLE, 1, 0, 0, 0);
    // The test process keeps a loading heap of its own for the games it
    // builds: start from glibc's defaults, so that only this heap can pass.
    mallopt(M_MMAP_THRESHOLD, kGlibcDefaultThreshold);
    mallopt(M_TRIM_THRESHOLD, kGlibcDefaultThreshold);
    LoadingHeap heap(kBlocks * kBlock * 2);
    const double start = residentMiB();
    std::array<void*, kBlocks> blocks{};
    auto fill = [&blocks] {
        for (void*& block : blocks) {
            block = std::malloc(kBlock);
            if (block) std::memset(block, 0x5a, kBlock);
        }
    };
    auto freeAll = [&blocks] {
        for (void*& block : blocks) std::free(block);
    };
    fill();
    const double filled = residentMiB() - start;
    if (filled < 0.9 * kBlocks * kBlock / kMiB)
        return std::fprintf(stderr, "filling %zu MiB made %.1f MiB resident (%.1f before)\n",
                            kBlocks * kBlock / kMiB, filled, start), 1;
    freeAll();

    const long before = threadFaults();
    fill();
    const long refillFaults = threadFaults() - before;
    freeAll();
    if (refillFaults >= kReusedFaults)
        return std::fprintf(stderr, "refilling took %ld faults: freed blocks not kept\n", refillFaults), 2;

    heap.release();
    const double kept = residentMiB() - start;
    if (kept > 0.25 * kBlocks * kBlock / kMiB) return std::fprintf(stderr, "kept %.1f MiB after release\n", kept), 3;
    return 0;
}

}  // namespace

// Runs in a fresh process ("threadsafe" death tests re-run the test binary):
// the allocator's settings belong to the whole process.
TEST(LoadingHeapDeathTest, FreedBlocksServeTheNextOnesAndReleaseGivesThemBack) {
#if defined(__SANITIZE_ADDRESS__) || !defined(__GLIBC__)
    GTEST_SKIP() << "the loading heap tunes glibc's allocator, which this build does not use";
#endif
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(heapReusesAndGivesBack()), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}
