// SPDX-License-Identifier: MIT
// Regression: the preloader's workers decoding their first sounds at once
// raced on SFML's unguarded, lazily built list of sound file readers (found by
// the broken-asset table under AddressSanitizer). The list is built once per
// process, so the case runs in a fresh child process.
#include "audio/SoundBank.h"
#include "loading/AssetPreloader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

TEST(PreloaderThreads, WorkersOpenTheirFirstSoundsTogetherSafely) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // re-runs the binary: nothing loaded yet
    EXPECT_EXIT(
        {
            std::vector<AssetRequest> sounds;
            for (int i = 0; i < Sfx::Count; ++i) sounds.push_back({AssetKind::Sound, SoundBank::effectPath(i)});
            for (int round = 0; round < 3; ++round) {
                const AssetPreloader preloader(sounds, 2);
                for (const AssetRequest& s : sounds)
                    if (!AssetPreloader::takeSound(s.path)) std::exit(2);
            }
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
