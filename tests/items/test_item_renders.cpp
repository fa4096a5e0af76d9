// SPDX-License-Identifier: MIT
// Renders the play field with items floating at several depths, one in the
// beak and one in flight into PNGs (folder from ORVANE_ITEM_RENDERS, default
// /tmp/orvane-items) for a look at the art in place, and checks that each
// item shows where it is.
#include "support/FixedStep.h"
#include "support/PlayFieldStudio.h"
#include "app/Game.h"
#include "items/ItemField.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "player/PlayerBird.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The real game drawing into an off-screen picture of the whole view.
struct ItemStudio : PlayFieldStudio {
    ItemStudio() {
        game->items().spawnTimer = -1000.f;  // only the items the scene places
        steps(2);
    }
    void steps(int count) {
        for (int i = 0; i < count; ++i) {
            game->update(kFrameTime);
            if (!pointer.left) pointer.parkCursor();
        }
    }
    Item& add(int kind, sf::Vector2f at, ItemState state) {
        Item& item = game->items().addItem(kind, at.x, at.y);
        item.state = state;
        item.velocity = {0.f, 0.f};
        return item;
    }
    // Share of the pixels around p that the items change.
    float itemShare(const sf::Image& with, const sf::Image& without, sf::Vector2f p, int radius) {
        int changed = 0;
        int total = 0;
        for (int y = -radius; y <= radius; ++y)
            for (int x = -radius; x <= radius; ++x) {
                const unsigned px = static_cast<unsigned>(p.x + x);
                const unsigned py = static_cast<unsigned>(p.y + y);
                if (px >= 1280 || py >= 720) continue;
                ++total;
                changed += with.getPixel(px, py) != without.getPixel(px, py);
            }
        return total ? static_cast<float>(changed) / total : 0.f;
    }
    sf::Image renderWithoutItems() {
        std::vector<sf::Color> colours;
        for (auto& item : game->items().items) {
            colours.push_back(item->sprite.sprite.getColor());
            item->sprite.sprite.setColor(sf::Color::Transparent);
        }
        const sf::Image image = render();
        std::size_t i = 0;
        for (auto& item : game->items().items) item->sprite.sprite.setColor(colours[i++]);
        return image;
    }
};

TEST(ItemRenders, FloatingAtDepthInTheBeakAndInFlight) {
    ItemStudio studio;
    if (!studio.game->items().sheet.usable()) GTEST_SKIP() << "needs Item_sheet.png";
    const std::filesystem::path folder = renderFolder("ORVANE_ITEM_RENDERS", "/tmp/orvane-items");
    ItemField& items = studio.game->items();
    PlayerBird& bird = studio.game->player();

    // Every kind, far and near, fully faded in.
    // Kept clear of the bird's body, which stands in front of the water.
    const sf::Vector2f places[] = {{560, 610}, {720, 520}, {880, 470}, {800, 560}, {920, 520},
                                   {640, 665}, {820, 640}, {700, 600}, {920, 600}, {470, 660}};
    for (int i = 0; i < 10; ++i) {
        Item& item = studio.add(i % ItemField::KindCount, places[i], ItemState::Appearing);
        item.timer = 1.f;
    }
    studio.steps(2);
    sf::Image with = studio.render();
    ASSERT_TRUE(with.saveToFile((folder / "items_floating.png").string()));
    sf::Image without = studio.renderWithoutItems();
    for (const auto& item : items.items) {
        EXPECT_GT(studio.itemShare(with, without, item->position, 10), 0.5f)
            << "kind " << item->kind->index << " shows at " << item->position.x << "," << item->position.y;
        EXPECT_EQ(item->state, ItemState::Floating);
    }

    // One caught and held in the aiming beak, another on its way to the nest.
    // Caught from the far water, so it keeps a far item's layer.
    Item& held = studio.add(0, {900, 470}, ItemState::Floating);
    studio.steps(1);
    held.hitBox.active = true;
    bird.catchBox.active = true;
    bird.catchBox.position = held.position;
    items.update(0.f);
    ASSERT_EQ(held.state, ItemState::Caught);
    studio.steps(1);
    studio.press(640, 400);
    studio.steps(1);
    studio.dragTo(760, 330);
    studio.steps(3);
    ASSERT_EQ(held.state, ItemState::Held);
    Item& flying = studio.add(3, {600, 250}, ItemState::Thrown);
    flying.velocity = {-500, -200};
    flying.animation.play(3 * 3 + 2, 1, 0.f);
    flying.sprite.sprite.setColor(sf::Color::White);
    studio.steps(1);
    with = studio.render();
    ASSERT_TRUE(with.saveToFile((folder / "items_beak_and_flight.png").string()));
    without = studio.renderWithoutItems();
    EXPECT_GT(studio.itemShare(with, without, held.position, 12), 0.5f) << "the held item shows on the beak";
    EXPECT_GT(studio.itemShare(with, without, flying.position, 12), 0.5f) << "the thrown item shows";

    // The strike flings the held item: it rides the beak, then flies.
    studio.release();
    for (int i = 0; i < 30 && held.state != ItemState::Thrown; ++i) studio.steps(1);
    ASSERT_EQ(held.state, ItemState::Thrown);
    studio.steps(8);
    with = studio.render();
    ASSERT_TRUE(with.saveToFile((folder / "items_thrown.png").string()));
}

// Items floating right by the bird: behind it, in the far water, where its
// back hides their lower part, and in front of it, over its chest and legs.
// Each must read as floating in the water, not as lying on the bird.
TEST(ItemRenders, FloatingInFrontOfAndBehindTheBird) {
    ItemStudio studio;
    if (!studio.game->items().sheet.usable()) GTEST_SKIP() << "needs Item_sheet.png";
    const std::filesystem::path folder = renderFolder("ORVANE_ITEM_RENDERS", "/tmp/orvane-items");
    const struct {
        int kind;
        sf::Vector2f at;
        bool inFront;
    } placed[] = {{0, {1040, 494}, false}, {3, {1130, 500}, false}, {4, {960, 655}, true}, {0, {1085, 668}, true}};
    for (const auto& p : placed) studio.add(p.kind, p.at, ItemState::Appearing).timer = 1.f;
    studio.steps(2);
    const sf::Image with = studio.render();
    ASSERT_TRUE(with.saveToFile((folder / "items_by_the_bird.png").string()));
    const sf::Image without = studio.renderWithoutItems();
    // Behind the bird, an item's lower part is hidden and its top peeks over
    // the back, with a strip of the far water between the two: it does not
    // touch the back, as a thing lying on it would.
    const sf::Vector2f below{0, 12}, above{0, -14};
    const sf::Image body = studio.renderParts({&studio.game->player().body});
    for (const auto& p : placed) {
        if (p.inFront) {
            EXPECT_GT(studio.itemShare(with, without, p.at, 10), 0.5f) << "kind " << p.kind << " shows in front";
            continue;
        }
        EXPECT_LT(studio.itemShare(with, without, p.at + below, 4), 0.1f) << "kind " << p.kind << " hides behind";
        EXPECT_GT(studio.itemShare(with, without, p.at + above, 4), 0.5f) << "kind " << p.kind << " peeks over";
        // In each column under the item, the few pixels just above the back's
        // outline (its first dark pixel from above) show no part of the item.
        int touching = 0, columns = 0;
        for (unsigned x = static_cast<unsigned>(p.at.x) - 12; x <= static_cast<unsigned>(p.at.x) + 12; ++x) {
            unsigned outline = 0;
            for (unsigned y = 300; y < 700 && outline == 0; ++y) {
                const sf::Color c = body.getPixel(x, y);
                if (c.a == 255 && (c.r * 299 + c.g * 587 + c.b * 114) / 1000 < 100) outline = y;
            }
            if (outline == 0) continue;
            ++columns;
            for (unsigned y = outline - 4; y < outline; ++y) touching += with.getPixel(x, y) != without.getPixel(x, y);
        }
        ASSERT_GT(columns, 20) << "kind " << p.kind << ": the bird's back lies under the item";
        EXPECT_EQ(touching, 0) << "kind " << p.kind << " touches the bird's back";
    }
}

}  // namespace
