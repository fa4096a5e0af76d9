// SPDX-License-Identifier: MIT
// The tests build the whole game again and again, each time from the same
// picture files; decoding and uploading each file once per process is most
// of what the suite saves. A changed or broken file still loads on its own.
#include "kit/TextureHandle.h"

namespace {
const SharedPictures sharedForEveryTest;
}  // namespace
