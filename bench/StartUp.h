// SPDX-License-Identifier: MIT
#pragma once

// Start-up the way the game's entry point does it, up to the first title
// frame on screen, timed by phase; and the reference it is measured against:
// one thread decoding every picture, sound and font the game loads, once.

#include "BenchSupport.h"

#include "app/BuildSettings.h"
#include "loading/AssetPath.h"
#include "loading/AssetPreloader.h"
#include "app/GameAssetList.h"
#include "loading/LoadingHeap.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>

#include <optional>

namespace bench {

inline const char* const FontNames[] = {"arial.ttf", "Arial black.ttf"};

// Seconds spent in each phase of one start-up.
struct StartUpPhases {
    double window = 0.0;        // window and icon
    double loadingScreen = 0.0;  // the session: Game() with its sound bank, music, title and logo; the loading frame shown
    double load = 0.0;          // Game::load(): fonts, every object and picture
    double firstFrame = 0.0;    // the first title frame, displayed and finished
    double total() const { return window + loadingScreen + load + firstFrame; }
};

// What a start-up leaves standing, so that tearing it down is not timed.
struct StartedGame {
    std::optional<LoadingHeap> heap;
    std::optional<AssetPreloader> preloader;
    std::optional<sf::RenderWindow> window;
    ScriptedPointer pointer;
    std::optional<GameSession> session;

    Game& game() { return session->game(); }

    ~StartedGame() {
        session.reset();
        window.reset();
        preloader.reset();
        heap.reset();
    }
};

// How the entry point starts: the preloader's workers, and the allocator
// tuned for loading (LoadingHeap); both on in the game.
struct StartUpOptions {
    bool preload = true;
    bool loadingHeap = true;
};

inline StartUpPhases startUpToFirstTitleFrame(StartedGame& s, StartUpOptions options = {},
                                              unsigned width = 1280, unsigned height = 720) {
    StartUpPhases phases;
    Clock::time_point start = Clock::now();
    if (options.loadingHeap) s.heap.emplace();
    if (options.preload) s.preloader.emplace(gameAssetList());
    s.window.emplace(sf::VideoMode(width, height), "Orvane bench", sf::Style::None);
    sf::Image icon;
    if (icon.loadFromFile(assetPath(WindowIconName)) &&
        icon.getSize() == sf::Vector2u(WindowIconSize, WindowIconSize))
        s.window->setIcon(WindowIconSize, WindowIconSize, icon.getPixelsPtr());
    phases.window = secondsSince(start);

    start = Clock::now();
    s.session.emplace(*s.window, s.pointer, PointerModel::Tap, kSeed);
    phases.loadingScreen = secondsSince(start);

    start = Clock::now();
    s.session->load();
    if (s.heap) s.heap->release();
    phases.load = secondsSince(start);

    start = Clock::now();
    s.session->frame(kFrameTime);
    finishPicture();
    phases.firstFrame = secondsSince(start);
    return phases;
}

// One thread decoding every picture, sound and font of a start-up once.
inline double decodeEveryAssetOnce() {
    const Clock::time_point start = Clock::now();
    // Every sound buffer holds the audio device open, and the last one to go
    // closes it: held open here, as in the game, so that the device is opened
    // once and not once per sound.
    const sf::SoundBuffer holdsTheAudioDevice;
    for (const AssetRequest& file : gameAssetList()) {
        if (file.kind == AssetKind::Picture) {
            sf::Image image;
            image.loadFromFile(file.path);
        } else if (file.kind == AssetKind::Sound) {
            sf::SoundBuffer buffer;
            buffer.loadFromFile(file.path);
        }
    }
    sf::Image icon;
    icon.loadFromFile(assetPath(WindowIconName));
    for (const char* name : FontNames) {
        sf::Font font;
        font.loadFromFile(assetPath(name));
    }
    return secondsSince(start);
}

}  // namespace bench
