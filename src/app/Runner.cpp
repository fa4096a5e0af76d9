// SPDX-License-Identifier: MIT
#include "app/BuildSettings.h"
#include "app/Game.h"
#include "loading/AssetPath.h"
#include "audio/SoundBank.h"
#include "loading/AssetPreloader.h"
#include "app/GameAssetList.h"
#include "kit/DrawLayers.h"
#include "loading/LoadingHeap.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace {
constexpr unsigned kBitsPerPixel = 32;
const sf::Color kClearColour(0, 0, 0, 0);

void pollEvents(sf::RenderWindow& window, PointerInput& pointer, WindowPointerDevice& device) {
    sf::Event event;
    while (window.pollEvent(event)) {
        switch (event.type) {
            case sf::Event::Closed: window.close(); break;
            case sf::Event::LostFocus: pointer.focused = false; break;
            case sf::Event::GainedFocus: pointer.focused = true; break;
            case sf::Event::MouseButtonPressed:
                device.notePress(event.mouseButton.button, {event.mouseButton.x, event.mouseButton.y});
                break;
            default: break;
        }
    }
}
}  // namespace

sf::Vector2i centredOnDesktop(const sf::VideoMode& desktop, sf::Vector2u windowSize) {
    auto centre = [](unsigned screen, unsigned window) {
        return (static_cast<int>(screen) - static_cast<int>(window)) / 2;
    };
    return {centre(desktop.width, windowSize.x), centre(desktop.height, windowSize.y)};
}

int runGame(const BuildSettings& settings) {
    // First, so that everything start-up decodes and uploads comes from it.
    LoadingHeap loadingHeap;
    chooseAssetFolder();
    // Pictures and sounds decode on worker threads while the window opens;
    // without an audio device the sounds are not decoded at all.
    std::vector<AssetRequest> preload = gameAssetList();
    if (!SoundBank::openDevice())
        preload.erase(std::remove_if(preload.begin(), preload.end(),
                                     [](const AssetRequest& file) { return file.kind == AssetKind::Sound; }),
                      preload.end());
    const AssetPreloader preloader(preload);
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    const unsigned width = settings.width ? settings.width : desktop.width;
    const unsigned height = settings.height ? settings.height : desktop.height;
    std::srand(static_cast<unsigned>(std::time(nullptr)));

    sf::RenderWindow window(sf::VideoMode(width, height, kBitsPerPixel), "Orvane", settings.style);
    // SFML centres a new window vertically by the screen's width, which puts
    // it partly off the screen where no window manager moves it.
    if (!(settings.style & sf::Style::Fullscreen))
        window.setPosition(centredOnDesktop(desktop, {width, height}));
    sf::Image icon;
    const std::string iconPath = assetPath(WindowIconName);
    AssetLog::record(AssetKind::Picture, iconPath);
    if (icon.loadFromFile(iconPath) && icon.getSize() == sf::Vector2u(WindowIconSize, WindowIconSize))
        window.setIcon(WindowIconSize, WindowIconSize, icon.getPixelsPtr());
    window.setView(sf::View({640.f, 360.f}, {PointerInput::ViewWidth, PointerInput::ViewHeight}));

    DrawLayers layers(window);
    sf::Clock clock;
    sf::Time frameTime = sf::Time::Zero;
    window.clear(kClearColour);

    WindowPointerDevice device(window);
    Game game(window, layers, device, settings.pointerModel);
    layers.flush();
    window.display();
    game.load();
    loadingHeap.release();

    while (window.isOpen()) {
        if (settings.escapeCloses && sf::Keyboard::isKeyPressed(sf::Keyboard::Escape)) window.close();
        pollEvents(window, *game.pointer, device);
        device.sample();
        const float dt = static_cast<float>(frameTime.asMicroseconds()) / 1000000.f;
        game.update(dt);
        window.clear(kClearColour);
        game.draw();
        layers.flush();
        window.display();
        frameTime = clock.restart();
    }
    return 0;
}
