// SPDX-License-Identifier: MIT
#include "app/BuildSettings.h"

// Runs the game with these build settings; its exit code is the program's.
int main() { return runGame(Builds::Fullscreen1280x720); }
