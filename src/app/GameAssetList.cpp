// SPDX-License-Identifier: MIT
#include "app/GameAssetList.h"

#include "audio/SoundBank.h"
#include "manifest/AssetNames.h"

#include <algorithm>

std::vector<AssetRequest> gameAssetList() {
    std::vector<AssetRequest> files;
    // The sound bank comes first, in the Game's constructor.
    for (int i = 0; i < Sfx::Count; ++i) {
        const AssetRequest sound{AssetKind::Sound, SoundBank::effectPath(i)};
        const bool listed = std::any_of(files.begin(), files.end(),
                                        [&sound](const AssetRequest& r) { return r.path == sound.path; });
        if (!listed) files.push_back(sound);
    }
    for (const char* name : assets::StartUpPictures) files.push_back({AssetKind::Picture, assetPath(name)});
    return files;
}
