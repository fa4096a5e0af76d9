// SPDX-License-Identifier: MIT
#pragma once

#include "loading/AssetPath.h"

#include <vector>

// Every picture and sound effect the game loads at start-up, in the order it
// asks for them, for the preloader: from the asset manifest. A test compares
// it with the loads of a real start-up, so a picture loaded in code but
// missing from the manifest (or listed out of order) is caught.
std::vector<AssetRequest> gameAssetList();
