// SPDX-License-Identifier: MIT
// Renders the play field with a hatchling's white burst over the nest and the
// thief's tinted burst in the sky into PNGs (folder from
// ORVANE_FEATHER_RENDERS, default /tmp/orvane-feathers) for a look at the
// feathers in place, and checks how each burst reads against what lies behind.
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Mean colour of the pixels that differ between two renders, within a box.
struct Change {
    double r = 0, g = 0, b = 0;  // in the render with the burst
    double br = 0, bg = 0, bb = 0;  // behind it
    int count = 0;
};

Change changeIn(const sf::Image& with, const sf::Image& without, sf::IntRect box) {
    Change c;
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) {
            const sf::Color a = with.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            const sf::Color b = without.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (a == b) continue;
            c.r += a.r, c.g += a.g, c.b += a.b;
            c.br += b.r, c.bg += b.g, c.bb += b.b;
            ++c.count;
        }
    if (c.count) {
        for (double* v : {&c.r, &c.g, &c.b, &c.br, &c.bg, &c.bb}) *v /= c.count;
    }
    return c;
}

TEST(FeatherRenders, WhiteBurstsLightenTheNestAndTintedOnesShowGreenGreyInTheSky) {
    PlayFieldStudio studio("feathers");
    ParticleSystem& particles = studio.game->particles();
    const sf::Vector2f nest = studio.game->colony().nestPosition;
    const sf::Vector2f sky{900.f, 200.f};
    for (int i = 0; i < 100; ++i) particles.spawnFeather(false, nest.x, nest.y);
    for (int i = 0; i < 100; ++i) particles.spawnFeather(true, sky.x, sky.y);
    if (!particles.particles().front()->entity.sprite.getTexture()) GTEST_SKIP() << "needs featherEffect.png";
    for (int i = 0; i < 20; ++i) studio.game->update(kFrameTime);

    const sf::Image with = studio.render();
    for (const auto& p : particles.particles()) p->entity.sprite.setColor(sf::Color::Transparent);
    const sf::Image without = studio.render();
    const std::filesystem::path folder = renderFolder("ORVANE_FEATHER_RENDERS", "/tmp/orvane-feathers");
    ASSERT_TRUE(with.saveToFile((folder / "bursts.png").string()));

    const sf::Vector2i n(nest), s(sky);
    const Change white = changeIn(with, without, {n.x - 90, n.y - 130, 180, 200});
    const Change tinted = changeIn(with, without, {s.x - 130, s.y - 130, 260, 260});
    ASSERT_GT(white.count, 2000) << "the white burst shows over the nest";
    ASSERT_GT(tinted.count, 2000) << "the tinted burst shows in the sky";

    // White feathers lighten the nest behind them; the thief's are green-grey
    // over the sky: green leads red and blue.
    EXPECT_GT(white.r + white.g + white.b, white.br + white.bg + white.bb + 60.0);
    EXPECT_GT(tinted.g, tinted.r);
    EXPECT_GT(tinted.g, tinted.b);
}

}  // namespace
