// SPDX-License-Identifier: MIT
#include "app/Runner.h"

int main() { return runGame(Builds::Window640x360); }
