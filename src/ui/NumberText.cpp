// SPDX-License-Identifier: MIT
#include "ui/NumberText.h"

#include <cstdio>

std::string formatNumber(long double value) {
    // "%Lg" never needs more than a sign, six digits, a point and "e+NNNN".
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%Lg", value);
    return buffer;
}
