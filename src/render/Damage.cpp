// SPDX-License-Identifier: MIT
#include "render/Damage.h"

#include <algorithm>

namespace {
// Enough for the busiest frame, so the lists never grow in play.
constexpr std::size_t kInitialCapacity = 4096;
}  // namespace

// Reserves capacity up front so the lists never reallocate during play.
Damage::Damage() {
    last.reserve(kInitialCapacity);
    byLook.reserve(kInitialCapacity);
    matched.reserve(kInitialCapacity);
}

// Gives the whole target as the change if no frame is recorded yet, or if the mapping changed.
// Otherwise it pairs each new record with an unmatched old record of the same look, found by
// binary search over byLook. New records with no old match add their new reach, and old records
// left unmatched add their old reach.
void Damage::compare(const FrameRecords& now, const pixelRects::Mapping& nowMapping) {
    if (nowMapping != mapping) {
        mapping = nowMapping;
        recorded = false;
    }
    whole.clear();
    whole.add(mapping.whole());
    change.clear();
    if (!recorded) {
        change = whole;
        return;
    }
    byLook.resize(last.size());
    for (std::uint32_t i = 0; i < byLook.size(); ++i) byLook[i] = i;
    // Ties between equal looks sort by old index, so duplicates are paired in drawing order. For
    // example, old looks [7, 3, 7] give byLook [1, 0, 2].
    std::sort(byLook.begin(), byLook.end(), [this](std::uint32_t a, std::uint32_t b) {
        return last[a].look < last[b].look || (last[a].look == last[b].look && a < b);
    });
    matched.assign(last.size(), 0);
    // A drawable that matches one drawn before another it was drawn after
    // has changed places: where the two overlap, either order shows.
    std::uint32_t latest = 0;
    bool any = false;
    for (const FrameRecord& record : now) {
        auto found = std::lower_bound(byLook.begin(), byLook.end(), record.look,
                                      [this](std::uint32_t i, std::uint64_t look) { return last[i].look < look; });
        while (found != byLook.end() && last[*found].look == record.look && matched[*found]) ++found;
        if (found == byLook.end() || last[*found].look != record.look) {
            change.add(record.reach);  // new, or changed
            continue;
        }
        matched[*found] = 1;
        // `latest` is the highest old index matched so far. A match below it means the drawable
        // moved ahead of another in the drawing order. For example, old order A, B and new order
        // B, A: B matches 1 and sets latest to 1, then A matches 0, which is below 1, so A's reach
        // is added.
        if (any && *found < latest)
            change.add(record.reach);
        else
            latest = *found;
        any = true;
    }
    for (std::size_t i = 0; i < last.size(); ++i)
        if (!matched[i]) change.add(last[i].reach);  // gone, or changed
}

bool Damage::mostChanged() const {
    // Cross-multiplied so no division is needed. With 3/4 on a 100×100 target, a change area of
    // 7500 or more counts as most.
    return change.area() * MostShare.denominator >= pixelRects::area(mapping.whole()) * MostShare.numerator;
}

const Region& Damage::toDraw(bool pictureShowsLast) const { return recorded && pictureShowsLast ? change : whole; }

bool Damage::everything(const Region& region) const {
    const sf::IntRect target = mapping.whole();
    // True only if one rectangle of the region equals the whole target. A region that covers the
    // target in several pieces gives false.
    return std::any_of(region.begin(), region.end(), [&](const sf::IntRect& rect) { return rect == target; });
}

void Damage::record(const FrameRecords& now) {
    last.clear();
    // Only look and reach are kept, which is all the next compare reads.
    for (const FrameRecord& record : now) last.push_back({record.look, record.reach});
    recorded = true;
}
