// SPDX-License-Identifier: MIT
#include "kit/Random.h"

#include <cstdlib>

// Range 100, divisor 10 gives 0.0 to 9.9 in tenths.
float randomStep(int range, float divisor) { return static_cast<float>(std::rand() % range) / divisor; }
