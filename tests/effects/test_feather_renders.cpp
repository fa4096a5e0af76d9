// SPDX-License-Identifier: MIT
// Renders the play field with a hatchling's white burst over the nest and the
// thief's tinted burst in the sky, and both bursts over the sky, a tree and the
// pond, into PNGs (folder from ORVANE_FEATHER_RENDERS, default
// /tmp/orvane-feathers) for a look at the feathers in place, and checks how
// each burst reads against what lies behind.
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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

double luma(sf::Color c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// How far, on average, the burst's pixels stand out from what lies behind
// them in lightness: low where the feathers melt into the background.
double meanLightnessStep(const sf::Image& with, const sf::Image& without, sf::IntRect box) {
    double sum = 0;
    int count = 0;
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) {
            const sf::Color a = with.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            const sf::Color b = without.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (a == b) continue;
            sum += std::abs(luma(a) - luma(b));
            ++count;
        }
    return count ? sum / count : 0.0;
}

// Mean lightness of the lighter half of the pixels a burst changes in a box.
double lighterHalfLightness(const sf::Image& with, const sf::Image& without, sf::IntRect box) {
    std::vector<double> values;
    for (int y = box.top; y < box.top + box.height; ++y)
        for (int x = box.left; x < box.left + box.width; ++x) {
            const sf::Color a = with.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
            if (a != without.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y))) values.push_back(luma(a));
        }
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    double sum = 0;
    for (std::size_t i = values.size() / 2; i < values.size(); ++i) sum += values[i];
    return sum / static_cast<double>(values.size() - values.size() / 2);
}

// A box of the view, clipped to it.
sf::IntRect boxAround(sf::Vector2f centre, int half) {
    const int left = std::max(0, static_cast<int>(centre.x) - half);
    const int top = std::max(0, static_cast<int>(centre.y) - half);
    return {left, top, std::min(1280, static_cast<int>(centre.x) + half) - left,
            std::min(720, static_cast<int>(centre.y) + half) - top};
}

TEST(FeatherRenders, WhiteBurstsLightenTheNestAndTintedOnesShowGreenGreyInTheSky) {
    PlayFieldStudio studio;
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

    // White feathers are white over the nest behind them: their light parts
    // (the lighter half of their pixels; their edges and quills are dark);
    // the thief's are green over the sky: green leads red and blue.
    const double nestLightness = 0.299 * white.br + 0.587 * white.bg + 0.114 * white.bb;
    EXPECT_GT(lighterHalfLightness(with, without, {n.x - 90, n.y - 130, 180, 200}), nestLightness + 30.0);
    EXPECT_GT(tinted.g, tinted.r);
    EXPECT_GT(tinted.g, tinted.b);
}

// Each burst over what a player sees behind bursts in play: open sky, the big
// tree's crown and the pond. The feathers must stand out from each, not melt
// into it as see-through leaves would into a crown.
TEST(FeatherRenders, BothBurstsStandOutOverSkyTreesAndWater) {
    struct Backdrop {
        const char* name;
        sf::Vector2f at;
    };
    const Backdrop backdrops[] = {{"sky", {640.f, 150.f}}, {"trees", {1010.f, 190.f}}, {"water", {720.f, 610.f}}};
    constexpr int kHalf = 130;
    // Mean step in lightness between a burst's pixels and the background
    // just after the burst, while the feathers are still nearly opaque.
    constexpr double kStandsOut = 20.0;
    constexpr int kJustAfter = 20;
    const std::filesystem::path folder = renderFolder("ORVANE_FEATHER_RENDERS", "/tmp/orvane-feathers");
    for (const bool tinted : {false, true}) {
        const std::string burst = tinted ? "tinted" : "white";
        PlayFieldStudio studio;
        ParticleSystem& particles = studio.game->particles();
        for (const Backdrop& b : backdrops)
            for (int i = 0; i < 100; ++i) particles.spawnFeather(tinted, b.at.x, b.at.y);
        if (!particles.particles().front()->entity.sprite.getTexture()) GTEST_SKIP() << "needs featherEffect.png";
        // Just after the burst, and a second and a half on, faded and fallen.
        int frame = 0;
        for (const int moment : {kJustAfter, 110}) {
            for (; frame < moment; ++frame) studio.game->update(kFrameTime);
            const sf::Image with = studio.render();
            std::vector<sf::Color> colours;
            for (const auto& p : particles.particles()) {
                colours.push_back(p->entity.sprite.getColor());
                p->entity.sprite.setColor(sf::Color::Transparent);
            }
            const sf::Image without = studio.render();
            for (std::size_t i = 0; i < colours.size(); ++i)
                particles.particles()[i]->entity.sprite.setColor(colours[i]);
            const std::string when = "-after-" + std::to_string(moment) + "-frames";
            ASSERT_TRUE(with.saveToFile((folder / ("bursts-" + burst + when + ".png")).string()));
            for (const Backdrop& b : backdrops) {
                SCOPED_TRACE(burst + " over " + b.name + when);
                const sf::IntRect box = boxAround(b.at, kHalf);
                sf::Image crop;
                crop.create(static_cast<unsigned>(box.width), static_cast<unsigned>(box.height));
                crop.copy(with, 0, 0, box);
                ASSERT_TRUE(crop.saveToFile((folder / (burst + "-over-" + b.name + when + ".png")).string()));
                ASSERT_GT(changeIn(with, without, box).count, 2000) << "the burst shows";
                if (moment == kJustAfter) {
                    EXPECT_GT(meanLightnessStep(with, without, box), kStandsOut);
                }
            }
        }
    }
}

}  // namespace
