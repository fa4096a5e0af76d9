// SPDX-License-Identifier: MIT
#include "app/GameAssetList.h"

#include "audio/SoundBank.h"
#include "manifest/AssetNames.h"
#include "ui/UserInterface.h"

#include <algorithm>
#include <cstring>

// Builds the list of files loaded before the first title frame: each sound-effect path once, in
// effect order, then the start-up pictures except the prompt picture of the other pointer model.
std::vector<AssetRequest> gameAssetList(PointerModel model) {
    std::vector<AssetRequest> files;
    // The sound bank comes first, in the Game's constructor.
    for (int i = 0; i < Sfx::Count; ++i) {
        const AssetRequest sound{AssetKind::Sound, SoundBank::effectPath(i)};
        // Two effects may share one path; this search keeps only its first appearance.
        const bool listed = std::any_of(files.begin(), files.end(),
                                        [&sound](const AssetRequest& r) { return r.path == sound.path; });
        if (!listed) files.push_back(sound);
    }
    auto otherPrompt = [model](const char* name) {
        const char* ours = UserInterface::promptPicture(model);
        for (PointerModel any : {PointerModel::Tap, PointerModel::Mouse}) {
            const char* prompt = UserInterface::promptPicture(any);
            // A name is skipped only when it is some model's prompt and differs from this model's,
            // so a prompt both models share stays listed.
            if (std::strcmp(name, prompt) == 0 && std::strcmp(prompt, ours) != 0) return true;
        }
        return false;
    };
    for (const char* name : assets::StartUpPictures)
        if (!otherPrompt(name)) files.push_back({AssetKind::Picture, assetPath(name)});
    return files;
}
