// SPDX-License-Identifier: MIT
#include "app/BuildSettings.h"

int main() { return runGame(Builds::Window640x360); }
