// SPDX-License-Identifier: MIT
#pragma once

// How the tests and the benchmarks run the game deterministically:
// a fixed frame time (one frame of a 60 Hz screen) and a fixed random seed.
constexpr float kFrameTime = 1.f / 60.f;
constexpr unsigned kSeed = 1234;
