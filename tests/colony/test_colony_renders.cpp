// SPDX-License-Identifier: MIT
// Renders the play field around the nest at moments worth a look: a new
// game's nest, an egg halfway along its slide, a hatchling eating, a grown
// bird on the nest and flying off, and a feather burst. The frames are written
// as colony_*.png into the folder named by ORVANE_RENDER_DIR when it is set
// (unset: rendered and checked, not written).
// Each moment also checks that the piece it shows is really drawn where the
// colony says it is.
#include "support/Checks.h"
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"
#include "colony/Colony.h"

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
#include <initializer_list>
#include <string>

namespace {


struct ColonyStudio : PlayFieldStudio {
    ColonyStudio() {
    }
    Colony& colony() { return game->colony(); }

    // The colony and the particles only, so nothing else moves into the view.
    void run(float seconds) {
        const int steps = static_cast<int>(std::lround(seconds / kFrameTime));
        for (int i = 0; i < steps; ++i) {
            colony().update(kFrameTime);
            game->particles().update(kFrameTime);
        }
    }

    sf::Image render(const std::string& name) {
        sf::Image frame = PlayFieldStudio::render();
        if (const char* folder = std::getenv("ORVANE_RENDER_DIR")) {
            std::filesystem::create_directories(folder);
            frame.saveToFile((std::filesystem::path(folder) / ("colony_" + name + ".png")).string());
        }
        return frame;
    }

};

// The lowest drawn pixel of a picture.
sf::Vector2f lowestDrawn(const sf::Image& image) {
    for (unsigned y = image.getSize().y; y-- > 0;)
        for (unsigned x = 0; x < image.getSize().x; ++x)
            if (image.getPixel(x, y).a > 0) return {static_cast<float>(x), static_cast<float>(y)};
    return {0, 0};
}

// Whether some pixel is drawn in both pictures.
bool overlap(const sf::Image& a, const sf::Image& b) {
    for (unsigned y = 0; y < a.getSize().y; ++y)
        for (unsigned x = 0; x < a.getSize().x; ++x)
            if (a.getPixel(x, y).a > 0 && b.getPixel(x, y).a > 0) return true;
    return false;
}

TEST(ColonyRenders, NestEggsHatchlingsGrownBirdsAndFeathersShowInPlace) {
    ColonyStudio studio;
    Colony& colony = studio.colony();
    if (!colony.nestTexture.usable() || !colony.eggTexture.usable() || !colony.hatchlingTexture.usable() ||
        !colony.growUpTexture.usable())
        GTEST_SKIP() << "needs the colony's pictures";

    // A new game: three hatchlings, an egg on the spot and two in the row.
    studio.render("new_game");
    EXPECT_GT(alphaAt(studio.renderParts({&colony.hatchSpot}), colony.eggStart), 0);
    for (const SpriteEntity& egg : colony.eggRow)
        EXPECT_GT(alphaAt(studio.renderParts({&egg}), egg.getPosition()), 0);
    for (const auto& slot : colony.slots)
        EXPECT_GT(alphaAt(studio.renderParts({&slot->body}), slot->position), 0);
    // The hatchlings sit in the nest: their lower bodies lie on the back
    // half, and the front lip covers the one nearest to it.
    const sf::Image back = studio.renderParts({&colony.nestBack});
    const sf::Image front = studio.renderParts({&colony.nestFront});
    for (const auto& slot : colony.slots)
        EXPECT_GT(alphaAt(back, slot->position + sf::Vector2f(0, 50)), 0) << "slot at " << slot->position.x;
    EXPECT_TRUE(overlap(front, studio.renderParts({&colony.slots[2]->body})));

    // A hatchling eating.
    ASSERT_TRUE(colony.offerItem(3, 1.f));
    studio.run(0.3f);
    studio.render("eating");
    EXPECT_EQ(colony.slots[2]->bodyAnimation.frame, Hatchling::EatingFrame);

    // The middle one grows up: on the nest, then in the air.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(colony.offerItem(2, 1.f));
    Hatchling& grown = *colony.slots[1];
    studio.run(0.5f);
    studio.render("growing_up");
    ASSERT_EQ(grown.state, HatchlingState::GrowingUp);
    // Standing in the nest: its feet on the back half.
    EXPECT_GT(alphaAt(back, lowestDrawn(studio.renderParts({&grown.grownBird}))), 0);
    studio.run(0.7f);
    studio.render("grown_taking_off");
    ASSERT_EQ(grown.state, HatchlingState::FlyingAway);
    // Its origin is at its feet: the body is above them.
    EXPECT_GT(alphaAt(studio.renderParts({&grown.grownBird}), grown.position - sf::Vector2f(0, 80)), 0);
    studio.run(1.6f);
    studio.render("grown_flying");
    // On its way up to the corner, smaller.
    const sf::Vector2f inFlight = grown.grownBird.getPosition();
    EXPECT_LT(inFlight.y, grown.position.y - 100.f);
    EXPECT_LT(grown.grownBird.getScale().x, grown.growScale);

    // An egg halfway along its slide into the freed slot.
    ASSERT_GT(colony.hatchlingsInNest, 0);
    studio.run(3.2f);
    ASSERT_TRUE(colony.moving);
    studio.run(1.f - colony.moveTimer);
    studio.render("egg_sliding");
    EXPECT_NEAR(colony.moveTimer, 1.f, kFrameTime);
    EXPECT_GT(alphaAt(studio.renderParts({&colony.hatchSpot}), colony.hatchSpot.getPosition()), 0);

    // Cracking open in the slot.
    studio.run(1.6f);
    ASSERT_TRUE(colony.hatching);
    studio.render("egg_cracking");
    EXPECT_GE(colony.hatchAnimation.frame, 2);
    EXPECT_GT(alphaAt(studio.renderParts({&colony.hatchSpot}), colony.hatchSpot.getPosition()), 0);

    // A hatchling's feather burst.
    EXPECT_FALSE(colony.offerItem(1, -1.f));
    studio.run(0.25f);
    studio.render("feathers");
    int feathersNearby = 0;
    for (const auto& p : studio.game->particles().particles())
        if (dynamic_cast<const feather*>(p.get()) && std::abs(p->position.x - 35.f) < 200.f &&
            std::abs(p->position.y - 495.f) < 200.f)
            ++feathersNearby;
    EXPECT_EQ(feathersNearby, 100);
}

}  // namespace
