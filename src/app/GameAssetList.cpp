#include "app/GameAssetList.h"

#include "audio/SoundBank.h"

#include <algorithm>
#include <array>

namespace {
// In the order the loading screen, Game::load and the objects it builds ask
// for them: the loading screen's two first.
const std::array kPictureNames = {
    "titlescreen.png",
    "nameLogo.png",
    "splashAnimation.png",
    "featherEffect.png",
    "plusPoint.png",
    "minusPoint.png",
    "buttons/menubutton.png",
    "buttons/muteButton1.png",
    "buttons/muteButton2.png",
    "GameMenu/MenuButton.png",
    "GameMenu/yesButton.png",
    "GameMenu/noButton.png",
    "OptionsMenu/Done.png",
    "OptionsMenu/plus.png",
    "OptionsMenu/minus.png",
    "MainMenu/playButton.png",
    "MainMenu/instructionsButton.png",
    "MainMenu/creditsButton.png",
    "MainMenu/quitButton.png",
    "Buttons/exitButton.png",
    "tutorialButton.png",
    "yearCompletedSign.png",
    "gameOverScoreboard.png",
    "Buttons/taptoProceedButton.png",
    "pelikornHeadMistake.png",
    "Pelikorn_player_body.png",
    "Pelikorn_player_head_Animation.png",
    "crosshair.png",
    "origonArrow.png",
    "Pelikorn_player_neck.png",
    "thoughtBubble.png",
    "pelikorn_nestPieces.png",
    "hatchingAnimation.png",
    "Hatchling_sheet.png",
    "pelikornGrowupAnimation.png",
    "enemyAnimation.png",  // its egg shares the hatching sheet listed above
    "Item_sheet.png",
    "ground_water_Background.png",
    "skyplaceholder.png",
    "water_Opacity.png",
    "cloud_1.png",
    "cloud_2.png",
    "cloud_3.png",
    "treeBackground.png",
    "gameoverScreen.png",
    "eggCounter.png",
    "GameMenu/yesnoMenu.png",
    "GameMenu/pausemenu.png",
    "creditsPlaceholder.png",
    "OptionsMenu/options menu.png",
    "scoreBoard.png",
    "Tutorials/tuto1.png",
    "Tutorials/tuto2.png",
    "Tutorials/tuto3.png",
    "Tutorials/tuto4.png",
    "Tutorials/tuto5.png",
    "GameMenu/pauseScreenOpacity.png",
};
}  // namespace

std::vector<AssetRequest> gameAssetList() {
    std::vector<AssetRequest> files;
    // The sound bank comes first, in the Game's constructor.
    for (int i = 0; i < Sfx::Count; ++i) {
        const AssetRequest sound{AssetKind::Sound, SoundBank::effectPath(i)};
        const bool listed = std::any_of(files.begin(), files.end(),
                                        [&sound](const AssetRequest& r) { return r.path == sound.path; });
        if (!listed) files.push_back(sound);
    }
    for (const char* name : kPictureNames) files.push_back({AssetKind::Picture, assetPath(name)});
    return files;
}
