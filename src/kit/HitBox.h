// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <vector>

// An axis-aligned collision box; two round boxes are also tested as circles
// whose diameter is their width.
struct HitBox {
    sf::Vector2f position;
    sf::Vector2f size;
    sf::Vector2f origin;  // offset from the top-left corner to position
    bool round = false;
    bool active = false;

    sf::FloatRect bounds() const { return {position - origin, size}; }

    // A round box of the given diameter, centred on position.
    static HitBox roundAt(sf::Vector2f position, float side, bool active) {
        return {position, {side, side}, {side / 2.f, side / 2.f}, true, active};
    }

    // Whether a touches b; only a's active flag is looked at.
    static bool touches(const HitBox& a, const HitBox& b);
};

// Where the objects that own targets publish their boxes. The registry owns
// every box in it; creators keep references, which stay valid for its life.
class HitBoxRegistry {
public:
    HitBox& addTarget();
    HitBox& createHeadBox();
    HitBox& createEnemyBox();

    // Index of the first active target that b hits, or -1 (always -1 when b is
    // inactive).
    int firstTargetHit(const HitBox& b) const;

    std::size_t targetCount() const { return targets.size(); }
    HitBox& target(std::size_t index) { return *targets.at(index); }
    HitBox* headBox() { return head.get(); }
    HitBox* enemyBox() { return enemy.get(); }

private:
    std::vector<std::unique_ptr<HitBox>> targets;
    std::unique_ptr<HitBox> head;
    std::unique_ptr<HitBox> enemy;
};
