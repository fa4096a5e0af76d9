// SPDX-License-Identifier: MIT
#include "support/TestGame.h"

#include "app/GameAssetList.h"
#include "loading/TextureHandle.h"
#include "support/DrawTargets.h"

#include <algorithm>
#include <vector>

namespace {

// Picture, and any value the switch does not list, falls out of the switch into an off-screen
// picture of the setup size. Only the two window kinds return from inside it.
std::unique_ptr<sf::RenderTarget> makeTarget(const TestGame::Setup& setup) {
    switch (setup.target) {
        case TestGame::Target::HiddenWindow: return std::make_unique<HiddenWindow>(setup.size.x, setup.size.y);
        case TestGame::Target::ShownWindow: return std::make_unique<ShownWindow>(setup.size.x, setup.size.y);
        case TestGame::Target::Picture: break;
    }
    return std::make_unique<OffscreenPicture>(setup.size.x, setup.size.y);
}

// Starts from the game's full asset list and erases every picture for which SharedPictures::holds
// is true. Sounds and all other pictures stay in the list handed to the preloader.
std::vector<AssetRequest> filesToPreload() {
    std::vector<AssetRequest> files = gameAssetList();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const AssetRequest& file) {
                                   return file.kind == AssetKind::Picture && SharedPictures::holds(file.path);
                               }),
                files.end());
    return files;
}

}  // namespace

// Default rig: a hidden window of 320x180, the fixed kSeed and no preload.
TestGame::TestGame(PointerModel model) : TestGame(Setup{Target::HiddenWindow, {320, 180}, model, kSeed, false}) {}

TestGame::TestGame(const Setup& setup) : TestGame(makeTarget(setup), setup) {}

// The delegated constructor builds everything on *target first, and only then is the pointer moved
// into ownedTarget. Moving a unique_ptr keeps the object where it is, so drawTarget and the
// session's reference stay valid.
TestGame::TestGame(std::unique_ptr<sf::RenderTarget> target, const Setup& setup) : TestGame(*target, setup) {
    ownedTarget = std::move(target);
    offscreen = dynamic_cast<sf::RenderTexture*>(ownedTarget.get());
}

// Members start in declaration order. So the pointer and the preloader exist before the session is
// built on them, and game, layers and renderer are read from the finished session.
TestGame::TestGame(sf::RenderTarget& target, const Setup& setup)
    : drawTarget(&target),
      offscreen(dynamic_cast<sf::RenderTexture*>(&target)),
      preloader(setup.preload ? std::optional<AssetPreloader>(std::in_place, filesToPreload()) : std::nullopt),
      session(target, pointer, setup.model, setup.seed),
      game(&session.game()),
      layers(session.layers()),
      renderer(session.renderer()) {
    // Loading comes last, once every reference the rig hands out is bound.
    session.load();
}

TestGame::~TestGame() = default;

bool TestGame::resize(sf::Vector2u size) {
    // Returns false for a window rig (offscreen is null) or when create fails. SFML gives a
    // recreated texture its default view, so the game view must be set again.
    if (!offscreen || !offscreen->create(size.x, size.y)) return false;
    setGameView(*offscreen);
    return true;
}
