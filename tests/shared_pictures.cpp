// SPDX-License-Identifier: MIT
// What every test process shares, set up before the first test.
#include "loading/TextureHandle.h"
#include "loading/LoadingHeap.h"

namespace {

// Every test builds a whole game, a start-up as the programs have it, so the
// heap stays as the programs keep it while they load. With glibc's default,
// the multi-MiB blocks of decoded sounds and pictures were mapped and
// unmapped apart, more or less often by the order of the tests: the suite
// took from 40 to 49 s by that order alone.
const LoadingHeap heapOfAStartUp;

// The tests build the whole game again and again, each time from the same
// picture files; decoding and uploading each file once per process is most
// of what the suite saves. A changed or broken file still loads on its own.
const SharedPictures sharedForEveryTest;

}  // namespace
