// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Every number the player reads (HUD, options, score boards, score marks) goes through
// here: "%Lg", six significant digits, exponent form from a million up.
std::string formatNumber(long double value);
