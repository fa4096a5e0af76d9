// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "input/PointerInput.h"
#include "kit/DrawLayers.h"
#include "render/Renderer.h"

#include <SFML/Graphics/Color.hpp>

#include <memory>

namespace sf {
class RenderTarget;
class RenderTexture;
class RenderWindow;
}  // namespace sf

// Shows the game's 1280x720 view on the whole target, whatever its size.
void setGameView(sf::RenderTarget& target);

// One running game: the draw layers and the Game over one draw target, and
// the frame step. The programs, the tests, the benchmarks and the soak all
// start and run a game through it, so that a frame is drawn and shown in
// one place. The target is a window, an off-screen picture, or a gate that
// lets only some frames through; the session borrows it and the pointer
// device for its whole life.
class GameSession {
public:
    // What a frame starts from.
    static constexpr const sf::Color& ClearColour = Renderer::ClearColour;

    // Seeds the random numbers with `seed`, builds the Game and shows its
    // loading screen; load() then builds the rest.
    GameSession(sf::RenderTarget& target, PointerDevice& device, PointerModel model, unsigned seed);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Fonts, pictures and every game object; the game then waits on its title.
    void load();

    // One iteration of the frame loop: the game steps by dt, queues its
    // frame, and the frame is shown.
    void frame(float dt);
    // Draws what the game has queued on the cleared target and shows it: a
    // window displays it, an off-screen picture is made ready to read.
    void showFrame();

    Game& game() { return *theGame; }
    DrawLayers& layers() { return drawLayers; }
    Renderer& renderer() { return drawLayers.renderer(); }
    sf::RenderTarget& target() { return *drawTarget; }

private:
    sf::RenderTarget* drawTarget;
    sf::RenderWindow* window;    // the target, where it is a window
    sf::RenderTexture* picture;  // the target, where it is an off-screen picture
    DrawLayers drawLayers;
    std::unique_ptr<Game> theGame;
};
