// SPDX-License-Identifier: MIT
#pragma once

// Start-up to the first title frame, timed by step, through the programs'
// own start-up function; and the reference it is measured against: one
// thread decoding every picture, sound and font the game loads, once.

#include "BenchSupport.h"

#include "app/GameAssetList.h"
#include "app/Runner.h"
#include "loading/AssetPath.h"
#include "loading/LoadingHeap.h"

#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>

#include <memory>

namespace bench {

inline const char* const FontNames[] = {"arial.ttf", "Arial black.ttf"};

// Seconds spent in each step of one start-up.
struct StartUpPhases {
    double window = 0.0;         // the heap, the asset folder, the audio device, the preloader, the window and its icon
    double loadingScreen = 0.0;  // the session: Game() with its sound bank, music, title and logo; the loading frame shown
    double load = 0.0;           // Game::load(): fonts, every object and picture
    double firstFrame = 0.0;     // the first title frame, displayed and finished
    double total() const { return window + loadingScreen + load + firstFrame; }
};

// A game started the way the programs start it, on a window like the
// 1280x720 program's at the size asked, and played by a scripted pointer.
struct ScriptedStart {
    ScriptedPointer pointer;
    std::unique_ptr<StartedGame> started;

    GameSession& session() { return *started->session; }
    Game& game() { return session().game(); }
};

// options: the programs' own (the preloader and the loading heap), or either
// turned off.
inline StartUpPhases startUpToFirstTitleFrame(ScriptedStart& s, StartUpOptions options = {},
                                              unsigned width = 1280, unsigned height = 720) {
    StartUpPhases phases;
    Clock::time_point mark = Clock::now();
    auto lap = [&mark] {
        const double seconds = secondsSince(mark);
        mark = Clock::now();
        return seconds;
    };
    options.pointer = &s.pointer;
    options.seed = kSeed;
    options.stepDone = [&](StartUpStep step) {
        switch (step) {
            case StartUpStep::WindowOpen: phases.window = lap(); break;
            case StartUpStep::LoadingScreenShown: phases.loadingScreen = lap(); break;
            case StartUpStep::Loaded: phases.load = lap(); break;
        }
    };
    const BuildSettings& program = Builds::Window1280x720;
    s.started = startGame({width, height, program.style, program.escapeCloses, PointerModel::Tap}, options);
    mark = Clock::now();
    s.session().frame(kFrameTime);
    finishPicture();
    phases.firstFrame = secondsSince(mark);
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
