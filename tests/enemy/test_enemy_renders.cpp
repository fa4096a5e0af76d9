// SPDX-License-Identifier: MIT
// Renders the play field with the enemy coming in, hovering, eating, swooping
// off with an egg and tumbling in its feathers, into enemy_*.png in the folder
// named by ORVANE_ENEMY_RENDERS (default /tmp/orvane-enemy), for a look at the
// art in place; and checks that the drawn bird sits on its round hit box and
// the stolen egg hangs where it is drawn.
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"
#include "enemy/EnemyBird.h"

#include "app/Game.h"
#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {


struct EnemyStudio : PlayFieldStudio {
    EnemyStudio() {
    }
    EnemyBird& bird() { return game->enemy(); }

    // A new game with the last scene's particles run out, and the bird come
    // in along its real path: hovering on its flying frames.
    void freshHoveringBird() {
        game->startNewGame();
        for (int i = 0; i < 60; ++i) game->particles().update(0.1f);
        EnemyBird& enemy = bird();
        enemy.timer = -kFrameTime / 2;
        for (int i = 0; i < 600 && enemy.state != EnemyState::Hovering; ++i) enemy.update(kFrameTime);
    }

    sf::Image renderAlone(const SpriteEntity& part) {
        picture().clear(sf::Color::Transparent);
        picture().draw(part.sprite);
        picture().display();
        return picture().getTexture().copyToImage();
    }
};

// Centre of the drawn pixels, weighted by their cover.
sf::Vector2f drawnCentre(const sf::Image& image) {
    double sum = 0, x = 0, y = 0;
    const sf::Vector2u size = image.getSize();
    for (unsigned py = 0; py < size.y; ++py)
        for (unsigned px = 0; px < size.x; ++px) {
            const double a = image.getPixel(px, py).a;
            sum += a;
            x += a * px;
            y += a * py;
        }
    if (sum == 0) return {-1000.f, -1000.f};
    return {static_cast<float>(x / sum), static_cast<float>(y / sum)};
}

TEST(EnemyRenders, ComingInHoveringEatingSwoopingAndTumbling) {
    EnemyStudio studio;
    EnemyBird& bird = studio.bird();
    if (!bird.birdTexture.usable() || !bird.eggTexture.usable()) GTEST_SKIP() << "needs the enemy's pictures";
    const std::filesystem::path folder = renderFolder("ORVANE_ENEMY_RENDERS", "/tmp/orvane-enemy");

    const struct {
        const char* name;
        std::function<void()> pose;
    } scenes[] = {
        {"entering",
         [&] {
             studio.game->startNewGame();
             bird.timer = -kFrameTime / 2;
             while (bird.position.x < 100.f) bird.update(kFrameTime);
         }},
        {"hovering",
         [&] {
             bird.state = EnemyState::Hovering;
             bird.phase = 1.3f;
             bird.dive = 60.f;
             bird.update(kFrameTime);
         }},
        {"eating",
         [&] {
             bird.state = EnemyState::Hovering;
             bird.phase = 0.4f;
             bird.dive = 30.f;
             bird.update(kFrameTime);
             bird.hitByItem(1.f, 0.f, 0.f);
             // Long enough for the score mark over it to fade a little.
             for (int i = 0; i < 60; ++i) {
                 bird.update(kFrameTime);
                 studio.game->particles().update(kFrameTime);
             }
         }},
        {"swooping_egg",
         [&] {
             bird.state = EnemyState::Diving;
             bird.dive = EnemyBird::DiveBottom;
             bird.birdSprite.sprite.setScale(-EnemyBird::SpriteScale, EnemyBird::SpriteScale);
             bird.phase = 3.3f;
             bird.timer = 0.95f;
             bird.update(kFrameTime);
             bird.grabbedEgg = false;
         }},
        {"tumbling",
         [&] {
             bird.state = EnemyState::Hovering;
             bird.phase = 2.f;
             bird.dive = 50.f;
             bird.update(kFrameTime);
             bird.hitByItem(-1.f, 500.f, -400.f);
             for (int i = 0; i < 12; ++i) {
                 bird.update(kFrameTime);
                 studio.game->particles().update(kFrameTime);
             }
         }},
    };
    for (const auto& scene : scenes) {
        studio.freshHoveringBird();
        scene.pose();
        studio.render().saveToFile((folder / (std::string("enemy_") + scene.name + ".png")).string());

        // The round box of 128 is only fair if the drawn bird is centred on it.
        const sf::Vector2f centre = drawnCentre(studio.renderAlone(bird.birdSprite));
        EXPECT_NEAR(centre.x, bird.position.x, 20.f) << scene.name;
        EXPECT_NEAR(centre.y, bird.position.y, 20.f) << scene.name;

        if (bird.carryingEgg) {
            const sf::Image egg = studio.renderAlone(bird.eggSprite);
            const sf::Vector2f eggCentre = drawnCentre(egg);
            EXPECT_NEAR(eggCentre.x, bird.eggPoint.x, 4.f) << scene.name;
            EXPECT_NEAR(eggCentre.y, bird.eggPoint.y + EnemyBird::CarriedEggDrop, 4.f) << scene.name;
        }
    }
}

}  // namespace
