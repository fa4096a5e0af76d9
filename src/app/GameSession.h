// SPDX-License-Identifier: MIT
#pragma once

#include "app/Game.h"
#include "input/PointerInput.h"
#include "kit/DrawLayers.h"

#include <SFML/Graphics/Color.hpp>

#include <memory>

namespace sf {
class RenderTarget;
class RenderWindow;
}  // namespace sf

// Shows the game's 1280x720 view on the whole target, whatever its size.
void setGameView(sf::RenderTarget& target);

// One running game: the draw layers and the Game over a window, and the frame
// step. The programs, the tests, the benchmarks and the soak all start and
// run a game through it, so that a frame is drawn and shown in one place.
//
// The game draws into its window, or into another target (an off-screen
// picture, a gate that lets only some frames through); the window stays the
// one the game closes when the player quits. The session borrows both, and
// the pointer device, for its whole life.
class GameSession {
public:
    // What a frame starts from.
    static constexpr const sf::Color& ClearColour = DrawLayers::ClearColour;

    // Seeds the random numbers with `seed`, builds the Game and shows its
    // loading screen; load() then builds the rest.
    GameSession(sf::RenderWindow& window, PointerDevice& device, PointerModel model, unsigned seed);
    GameSession(sf::RenderWindow& window, sf::RenderTarget& target, PointerDevice& device, PointerModel model,
                unsigned seed);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Fonts, pictures and every game object; the game then waits on its title.
    void load();

    // One iteration of the frame loop: the game steps by dt, queues its
    // frame, and the frame is shown.
    void frame(float dt);
    // Draws what the game has queued on a cleared target; a window displays it.
    void showFrame();

    Game& game() { return *theGame; }
    DrawLayers& layers() { return drawLayers; }
    sf::RenderWindow& window() { return *gameWindow; }
    sf::RenderTarget& target() { return *drawTarget; }

private:
    sf::RenderWindow* gameWindow;
    sf::RenderTarget* drawTarget;
    bool drawsIntoWindow;
    DrawLayers drawLayers;
    std::unique_ptr<Game> theGame;
};
