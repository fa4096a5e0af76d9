// SPDX-License-Identifier: MIT
#pragma once

#include "input/PointerInput.h"
#include "loading/AssetPath.h"

#include <vector>

// Every picture and sound effect the game loads at start-up, in the order it
// asks for them, for the preloader: from the asset manifest. A test compares
// it with the loads of a real start-up, so a picture loaded in code but
// missing from the manifest (or listed out of order) is caught. The programs
// differ in one picture, the prompt: it says tap or click as they are used.
std::vector<AssetRequest> gameAssetList(PointerModel model = PointerModel::Tap);
