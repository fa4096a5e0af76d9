// SPDX-License-Identifier: MIT
#include "kit/KeptFrame.h"

#include "kit/GlGuards.h"
#include "kit/TargetTextures.h"

#include <algorithm>

namespace {
// Enough for the busiest frame, so the lists never grow in play.
constexpr std::size_t kInitialCapacity = 4096;
}  // namespace

KeptFrame::KeptFrame(TargetTextures& textures) : textures(textures) {
    last.reserve(kInitialCapacity);
    byLook.reserve(kInitialCapacity);
    matched.reserve(kInitialCapacity);
}

bool KeptFrame::prepare(const pixelRects::Mapping& now) {
    if (now != mapping) {
        mapping = now;
        recorded = false;
        pictureShowsLast = false;
    }
    if (texture && texture->getSize() == now.size) return true;
    texture.reset();  // the wrong size: its memory goes at once
    if (now.size != pendingSize) {
        pendingSize = now.size;
        pendingFrames = 0;
    }
    if (++pendingFrames < SettleFrames) return false;
    texture = textures.make(now.size);
    if (!texture) return false;
    copy.setTexture(texture->getTexture(), true);
    pictureShowsLast = false;
    return true;
}

void KeptFrame::changes(const std::vector<Shown>& now, pixelRects::Region& region) {
    if (!recorded) {
        region.add(mapping.whole());
        return;
    }
    byLook.resize(last.size());
    for (std::uint32_t i = 0; i < byLook.size(); ++i) byLook[i] = i;
    std::sort(byLook.begin(), byLook.end(), [this](std::uint32_t a, std::uint32_t b) {
        return last[a].look < last[b].look || (last[a].look == last[b].look && a < b);
    });
    matched.assign(last.size(), 0);
    // A drawable that matches one drawn before another it was drawn after
    // has changed places: where the two overlap, either order shows.
    std::uint32_t latest = 0;
    bool any = false;
    for (const Shown& shown : now) {
        auto found = std::lower_bound(byLook.begin(), byLook.end(), shown.look,
                                      [this](std::uint32_t i, std::uint64_t look) { return last[i].look < look; });
        while (found != byLook.end() && last[*found].look == shown.look && matched[*found]) ++found;
        if (found == byLook.end() || last[*found].look != shown.look) {
            region.add(shown.reach);  // new, or changed
            continue;
        }
        matched[*found] = 1;
        if (any && *found < latest)
            region.add(shown.reach);
        else
            latest = *found;
        any = true;
    }
    if (forgetOld) return;
    for (std::size_t i = 0; i < last.size(); ++i)
        if (!matched[i]) region.add(last[i].reach);  // gone, or changed
}

void KeptFrame::keep(std::vector<Shown>& now, bool inPicture) {
    std::swap(last, now);
    recorded = true;
    pictureShowsLast = inPicture;
}

void KeptFrame::copyTo(sf::RenderTarget& target) {
    PixelView pixels(target);
    target.draw(copy, sf::RenderStates(sf::BlendNone));
}
