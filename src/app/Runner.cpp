// SPDX-License-Identifier: MIT
#include "app/Runner.h"

#include "app/Game.h"
#include "app/GameAssetList.h"
#include "audio/SoundBank.h"
#include "loading/AssetPath.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <ctime>

namespace {
constexpr unsigned kBitsPerPixel = 32;

// Drains every pending event each frame, so none wait for a later frame.
void pollEvents(const BuildSettings& settings, sf::RenderWindow& window, PointerInput& pointer,
                WindowPointerDevice& device) {
    sf::Event event;
    while (window.pollEvent(event)) handleWindowEvent(settings, event, window, pointer, device);
}
}  // namespace

void handleWindowEvent(const BuildSettings& settings, const sf::Event& event, sf::Window& window,
                       PointerInput& pointer, WindowPointerDevice& device) {
    switch (event.type) {
        case sf::Event::Closed: window.close(); break;
        // The Escape checks here and in runProgramFrame read this flag, so a key pressed for
        // another window does not close this one.
        case sf::Event::LostFocus: pointer.focused = false; break;
        case sf::Event::GainedFocus: pointer.focused = true; break;
        case sf::Event::KeyPressed:
            // A press shorter than a frame is up again before the frame reads
            // the key's state; its event still says it was pressed.
            if (event.key.code == sf::Keyboard::Escape && settings.escapeCloses && pointer.focused) window.close();
            break;
        case sf::Event::MouseButtonPressed:
            // The press is kept with its window pixel position; the device's sample() later in the
            // frame makes it visible to the game.
            device.notePress(event.mouseButton.button, {event.mouseButton.x, event.mouseButton.y});
            break;
        default: break;
    }
}

sf::Vector2i centredOnDesktop(const sf::VideoMode& desktop, sf::Vector2u windowSize) {
    // The casts to int let a window larger than the desktop get a negative offset: a 2560-wide
    // window on a 1920-wide desktop starts at x = -320.
    auto centre = [](unsigned screen, unsigned window) {
        return (static_cast<int>(screen) - static_cast<int>(window)) / 2;
    };
    return {centre(desktop.width, windowSize.x), centre(desktop.height, windowSize.y)};
}

void runProgramFrame(const BuildSettings& settings, sf::RenderWindow& window, GameSession& session,
                     WindowPointerDevice& device, bool escapeHeld, float dt) {
    PointerInput& pointer = *session.game().pointer;
    pollEvents(settings, window, pointer, device);
    // The key's held state catches a press that lasts across frames; handleWindowEvent catches one
    // too short to be seen here.
    if (settings.escapeCloses && escapeHeld && pointer.focused) window.close();
    // Sampled after the events, so a press noted this frame reaches the game in the same frame.
    device.sample();
    session.frame(dt);
    // Checked after the frame, so a quit chosen this frame closes the window before another one
    // runs.
    if (session.game().playerQuit()) window.close();
}

std::unique_ptr<StartedGame> startGame(const BuildSettings& settings, const StartUpOptions& options) {
    // First, so that everything start-up decodes and uploads comes from it.
    std::optional<LoadingHeap> heap;
    if (options.loadingHeap) heap.emplace();
    auto started = std::make_unique<StartedGame>();
    auto stepDone = [&options](StartUpStep step) {
        if (options.stepDone) options.stepDone(step);
    };
    chooseAssetFolder();
    // Pictures and sounds decode on worker threads while the window opens;
    // without an audio device the sounds are not decoded at all.
    std::vector<AssetRequest> preload = gameAssetList(settings.pointerModel);
    // The device is opened here, on this thread, before the preloader's workers start loading
    // sounds.
    if (!SoundBank::openDevice())
        preload.erase(std::remove_if(preload.begin(), preload.end(),
                                     [](const AssetRequest& file) { return file.kind == AssetKind::Sound; }),
                      preload.end());
    if (options.preload) started->preloader.emplace(preload);
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    // A width or height of 0 in the settings means the desktop's own size.
    const unsigned width = settings.width ? settings.width : desktop.width;
    const unsigned height = settings.height ? settings.height : desktop.height;

    sf::RenderWindow& window = started->window;
    window.create(sf::VideoMode(width, height, kBitsPerPixel), "Orvane", settings.style);
    // SFML centres a new window vertically by the screen's width, which puts
    // it partly off the screen where no window manager moves it.
    if (!(settings.style & sf::Style::Fullscreen))
        window.setPosition(centredOnDesktop(desktop, {width, height}));
    sf::Image icon;
    const std::string iconPath = assetPath(WindowIconName);
    AssetLog::record(AssetKind::Picture, iconPath);
    // The icon is set only when it loads and is exactly WindowIconSize square; otherwise the
    // window keeps the system's icon.
    if (icon.loadFromFile(iconPath) && icon.getSize() == sf::Vector2u(WindowIconSize, WindowIconSize))
        window.setIcon(WindowIconSize, WindowIconSize, icon.getPixelsPtr());
    stepDone(StartUpStep::WindowOpen);

    started->mouse.emplace(window);
    // The window's mouse is built even when a scripted pointer replaces it, because runGame's
    // frame loop passes it on for event handling.
    PointerDevice& pointer = options.pointer ? *options.pointer : *started->mouse;
    const unsigned seed = options.seed ? *options.seed : static_cast<unsigned>(std::time(nullptr));
    started->session.emplace(window, pointer, settings.pointerModel, seed);
    stepDone(StartUpStep::LoadingScreenShown);

    started->session->load();
    // Released only after load(), so every start-up decode and upload comes from the loading heap.
    if (heap) heap->release();
    stepDone(StartUpStep::Loaded);
    return started;
}

int runGame(const BuildSettings& settings) {
    sf::Clock clock;
    sf::Time frameTime = sf::Time::Zero;
    const std::unique_ptr<StartedGame> started = startGame(settings);
    sf::RenderWindow& window = started->window;
    while (window.isOpen()) {
        // The time of the previous loop pass; the first frame steps by 0 because frameTime starts
        // at zero.
        const float dt = static_cast<float>(frameTime.asMicroseconds()) / 1000000.f;
        runProgramFrame(settings, window, *started->session, *started->mouse,
                        sf::Keyboard::isKeyPressed(sf::Keyboard::Escape), dt);
        frameTime = clock.restart();
    }
    return 0;
}
