// SPDX-License-Identifier: MIT
// The same seed and the same input give the same game, update for update; a
// recorded script gives a recorded hash, so a change that alters play shows.
#include "support/FixedStep.h"
#include "support/GameProbe.h"
#include "support/ScriptedSession.h"

#include <SFML/Audio/Listener.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// One input of the script: the pointer held as given for a number of updates.
struct Input {
    float x, y;
    bool left;
    int updates;
    float dt;
};


// Title, play, a run of pulls and releases in play (with a 0 s, a long and a
// clamped 0.5 s frame), the pause menu, options and back into play.
const Input kScript[] = {
    {0, 0, false, 2, kFrameTime},
    {900, 300, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // the title
    {628, 490, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // play
    {0, 0, false, 120, kFrameTime},
    {700, 450, true, 1, kFrameTime},  {760, 380, true, 4, kFrameTime},   // a pull
    {760, 380, false, 40, kFrameTime},
    {600, 500, true, 1, kFrameTime},  {520, 560, true, 6, kFrameTime},
    {520, 560, false, 30, 0.f},                                   // frames of no time
    {0, 0, false, 30, 0.05f},
    {800, 300, true, 1, kFrameTime},  {810, 290, true, 3, kFrameTime},    // too short: cancelled
    {810, 290, false, 20, kFrameTime},
    {650, 420, true, 1, kFrameTime},  {900, 300, true, 5, kFrameTime},
    {900, 300, false, 5, 0.5f},                                   // clamped to 0.1 s
    {0, 0, false, 300, kFrameTime},
    {1200, 75, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // menu
    {628, 391, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // options
    {748, 323, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // music up
    {667, 378, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // sound down
    {620, 440, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // done
    {628, 331, true, 1, kFrameTime},  {0, 0, false, 3, kFrameTime},      // resume
    {0, 0, false, 600, 1.f / 30.f},
    {500, 400, true, 1, kFrameTime},  {620, 330, true, 8, kFrameTime},
    {620, 330, false, 400, 1.f / 30.f},
};

// Recorded with the script above and seed 1234, with the colony, the thief
// and the items in play. When play is meant to
// change, run ReplayTest.TheRecordedScriptGivesTheRecordedHash, which prints
// the new hash, and put it here in the same commit.
constexpr std::uint64_t kRecordedHash = 0x4e6b45e22d237e27ull;

struct Replay {
    std::vector<std::uint64_t> hashes;  // one per update

    explicit Replay(unsigned seed) {
        TestGame rig(reliability::programRun(seed));
        for (const Input& in : kScript) {
            for (int i = 0; i < in.updates; ++i) {
                rig.pointer.moveTo(in.x, in.y);
                rig.pointer.left = in.left;
                rig.game->update(in.dt);
                hashes.push_back(probe::stateHash(*rig.game));
                rig.game->draw();
                rig.show();
            }
        }
        sf::Listener::setGlobalVolume(100.f);
    }
    std::uint64_t last() const { return hashes.back(); }
};

TEST(ReplayTest, TheSameSeedAndInputGiveTheSameGameUpdateForUpdate) {
    const Replay first(1234);
    const Replay second(1234);
    ASSERT_EQ(first.hashes.size(), second.hashes.size());
    for (std::size_t i = 0; i < first.hashes.size(); ++i)
        ASSERT_EQ(first.hashes[i], second.hashes[i]) << "the runs part at update " << i;
}

TEST(ReplayTest, ADifferentSeedGivesADifferentGame) {
    EXPECT_NE(Replay(1234).last(), Replay(98765).last());
}

TEST(ReplayTest, TheRecordedScriptGivesTheRecordedHash) {
    const std::uint64_t actual = Replay(1234).last();
    EXPECT_EQ(actual, kRecordedHash) << "play changed; if that is meant, record the new hash: 0x" << std::hex
                                     << actual << "ull";
}

}  // namespace
