// SPDX-License-Identifier: MIT
#pragma once

// A whole number drawn below `range` by std::rand, divided by `divisor`: the
// one random step of play, so that every draw consumes the sequence alike.
float randomStep(int range, float divisor);
