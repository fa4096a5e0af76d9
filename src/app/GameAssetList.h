#pragma once

#include "loading/AssetPath.h"

#include <vector>

// Every picture and sound effect the game loads at start-up, in the order it
// asks for them, for the preloader. A test compares it with the loads of a
// real start-up, so a picture added in code but not here is caught.
std::vector<AssetRequest> gameAssetList();
