// SPDX-License-Identifier: MIT
// Renders score marks over what lies behind them in play (the sky, a tree,
// the pond, the nest with its hatchlings, the thief) in the 1280x720 and the
// 640x360 window into PNGs (folder from ORVANE_SCORE_MARK_RENDERS, default
// /tmp/orvane-score-marks) for a look, and checks that each mark reads the
// same whatever lies behind it: its chip is opaque, nothing shows through.
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"

#include "effects/ParticleSystem.h"
#include "enemy/EnemyBird.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// The game in play drawing into an off-screen picture of a window's size.
struct MarkStudio : TestGame {
    Game& game;

    MarkStudio(unsigned width, unsigned height)
        : TestGame(Setup{Target::Picture, {width, height}}), game(*TestGame::game) {
        game.state = GameState::Playing;
        game.startNewGame();
    }

    sf::Image render() {
        game.draw();
        show();
        return image();
    }
    // The particles alone, over the cleared picture.
    sf::Image renderParticlesAlone() {
        game.particles().draw(layers);
        show();
        return image();
    }
};

TEST(ScoreMarkRenders, MarksReadTheSameOverEveryBackgroundAtBothWindowSizes) {
    const struct {
        const char* over;
        sf::Vector2f at;
        float amount;
    } marks[] = {{"sky", {640.f, 110.f}, 50.f},    {"tree", {1015.f, 250.f}, -100.f},
                 {"pond", {760.f, 600.f}, 100.f},  {"nest", {105.f, 535.f}, -50.f},
                 {"thief", {300.f, 330.f}, -500.f}};
    const std::filesystem::path folder = renderFolder("ORVANE_SCORE_MARK_RENDERS", "/tmp/orvane-score-marks");
    for (const sf::Vector2u size : {sf::Vector2u(1280, 720), sf::Vector2u(640, 360)}) {
        const std::string name = std::to_string(size.x) + "x" + std::to_string(size.y);
        SCOPED_TRACE(name);
        MarkStudio studio(size.x, size.y);
        ParticleSystem& particles = studio.game.particles();
        if (!particles.plusPicture().usable()) GTEST_SKIP() << "needs the score marks' pictures";
        // The thief hovering where its mark is won.
        studio.game.enemy().birdSprite.setPosition(marks[4].at.x, marks[4].at.y);
        for (const auto& m : marks) particles.spawnScore(m.amount, m.at.x, m.at.y);
        // Two thirds of their life: two thirds of their size.
        for (int i = 0; i < 120; ++i) particles.update(kFrameTime);

        const sf::Image inPlay = studio.render();
        ASSERT_TRUE(inPlay.saveToFile((folder / ("marks-" + name + ".png")).string()));
        const sf::Image alone = studio.renderParticlesAlone();
        const float pixelsPerUnit = static_cast<float>(size.x) / 1280.f;
        for (std::size_t i = 0; i < particles.particles().size(); ++i) {
            const auto& mark = dynamic_cast<const scoreParticle&>(*particles.particles()[i]);
            SCOPED_TRACE(marks[i].over);
            // The chip inside its outline, in pixels.
            const sf::FloatRect chip = mark.entity.sprite.getGlobalBounds();
            const int left = static_cast<int>(std::ceil((chip.left + chip.width * 0.1f) * pixelsPerUnit));
            const int right = static_cast<int>((chip.left + chip.width * 0.9f) * pixelsPerUnit);
            const int top = static_cast<int>(std::ceil((chip.top + chip.height * 0.25f) * pixelsPerUnit));
            const int bottom = static_cast<int>((chip.top + chip.height * 0.75f) * pixelsPerUnit);
            ASSERT_GT(right - left, 20);
            int differing = 0, total = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) {
                    const sf::Color a = inPlay.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                    const sf::Color b = alone.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
                    ++total;
                    differing += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 2;
                }
            EXPECT_EQ(differing, 0) << "of " << total << " pixels of the chip, some show what lies behind";
        }
    }
}

}  // namespace
