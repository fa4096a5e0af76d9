// SPDX-License-Identifier: MIT
#include "kit/HitBox.h"

#include "kit/Geometry.h"

namespace {
// Rectangles must meet first; two round boxes then also need positions no farther apart than their
// mean width, e.g. widths 20 and 30 within 25.
bool overlaps(const HitBox& a, const HitBox& b) {
    if (!a.bounds().intersects(b.bounds())) return false;
    if (a.round && b.round)
        return vectorLength(a.position - b.position) <= (a.size.x + b.size.x) / 2.f;
    return true;
}
}  // namespace

bool HitBox::touches(const HitBox& a, const HitBox& b) { return a.active && overlaps(a, b); }

HitBox& HitBoxRegistry::addTarget() {
    targets.push_back(std::make_unique<HitBox>());
    return *targets.back();
}

HitBox& HitBoxRegistry::createHeadBox() {
    // A second call replaces the earlier head box.
    head = std::make_unique<HitBox>();
    return *head;
}

HitBox& HitBoxRegistry::createEnemyBox() {
    enemy = std::make_unique<HitBox>();
    return *enemy;
}

// The lowest matching index wins; both the target and b must be active.
int HitBoxRegistry::firstTargetHit(const HitBox& b) const {
    if (!b.active) return -1;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i]->active && overlaps(*targets[i], b)) return static_cast<int>(i);
    return -1;
}
