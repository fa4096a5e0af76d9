// SPDX-License-Identifier: MIT
#include "render/HeldPictures.h"

#include "render/GlGuards.h"
#include "render/PictureFacts.h"
#include "render/Region.h"
#include "render/TargetTextures.h"

#include <cmath>

namespace {
// Colours stored premultiplied by their alpha, and drawn over what lies below.
const sf::BlendMode kPremultiplying(sf::BlendMode::SrcAlpha, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add,
                                    sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add);
// Colours already scaled by alpha take a source factor of One. kPremultiplying scales colour by
// source alpha as it draws, and accumulates alpha as One over OneMinusSrcAlpha.
const sf::BlendMode kPremultipliedOver(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);

// True when a picture's rectangle covers at least the share of the view
// worth a texture of the target's size.
bool coversShare(const sf::View& view, const sf::Sprite& sprite, int share) {
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    const sf::Vector2f size = view.getSize();
    // abs handles a flipped view with negative size. For example, with share 4 and an 800×600 view
    // (480000), a 400×300 sprite (120000 × 4) just covers.
    return bounds.width * bounds.height * static_cast<float>(share) >= std::abs(size.x * size.y);
}
}  // namespace

// A new look resets the picture to Watching. Steady frames are counted only while Watching, so
// Held and Refused stay as they are until the look changes. With SteadyFrames 2: a new look gives
// 0, then 1, then 2, which makes it Steady on the third frame with that look.
void HeldPicture::observe(std::uint64_t frameLook) {
    seen = true;
    if (frameLook != look) {
        look = frameLook;
        steadyFrames = 0;
        stage = Stage::Watching;
        return;
    }
    if (stage != Stage::Watching) return;
    if (++steadyFrames >= SteadyFrames) stage = Stage::Steady;
}

HeldPictures::HeldPictures(TargetTextures& textures) : textures(textures) { heldAreas.reserve(Followed); }

void HeldPictures::startFrame(const pixelRects::Mapping& now, const sf::View& nowView) {
    // A new mapping lets every picture go. Textures keep their place in the pool only if their
    // size still matches.
    if (now != mapping) {
        letGo();
        for (auto& texture : pool)
            if (texture && texture->getSize() != now.size) texture.reset();
    }
    mapping = now;
    view = nowView;
}

void HeldPictures::letGo() {
    // Resetting a picture also clears its texture index, which frees that pool slot.
    for (HeldPicture& picture : pictures) picture = HeldPicture{};
    heldAreas.clear();
}

// Returns the slot already following this drawable, or else the first empty slot, reset. Returns
// null when all Followed slots are taken by others.
HeldPicture* HeldPictures::slotFor(const sf::Drawable* drawable) {
    HeldPicture* free = nullptr;
    for (HeldPicture& picture : pictures) {
        if (picture.drawable == drawable) return &picture;
        if (!picture.drawable && !free) free = &picture;
    }
    if (free) {
        *free = HeldPicture{};
        free->drawable = drawable;
    }
    return free;
}

HeldPicture* HeldPictures::pictureFor(const FrameRecord& record) {
    // Opaque pictures are drawn unblended already; small ones cost little.
    if (!record.facts || record.facts->opaque || !coversShare(view, *record.sprite, ShareOfTarget)) return nullptr;
    HeldPicture* picture = slotFor(record.entry.drawable);
    if (!picture) return nullptr;
    picture->layer = record.entry.layer;
    picture->observe(record.look);
    // Watching and Refused pictures give null, so their records are drawn as they are.
    const bool mayHold = picture->stage == HeldPicture::Stage::Steady || picture->stage == HeldPicture::Stage::Held;
    return mayHold ? picture : nullptr;
}

void HeldPictures::follow(FrameRecords& records) {
    for (FrameRecord& record : records) record.held = record.sprite ? pictureFor(record) : nullptr;
}

void HeldPictures::hold(FrameRecords& records, const Region* region) {
    for (FrameRecord& record : records) {
        if (!record.held) continue;
        // With a null region, any non-empty reach counts as drawn. Otherwise the reach must
        // overlap some rectangle of the region.
        bool drawn = !pixelRects::isEmpty(record.reach) && !region;
        if (region)
            for (const sf::IntRect& rect : *region)
                drawn = drawn || !pixelRects::isEmpty(pixelRects::overlap(record.reach, rect));
        HeldPicture& picture = *record.held;
        // Only Steady moves on. A Refused picture is not tried again until its look changes.
        if (drawn && picture.stage == HeldPicture::Stage::Steady)
            picture.stage = drawHeld(picture, record) ? HeldPicture::Stage::Held : HeldPicture::Stage::Refused;
        // A picture not drawn this frame, or not held, leaves its record to be drawn as it is.
        if (!drawn || picture.stage != HeldPicture::Stage::Held) record.held = nullptr;
    }
}

void HeldPictures::endFrame() {
    heldAreas.clear();
    for (HeldPicture& picture : pictures) {
        // A picture not queued this frame is reset, and its texture index with it, so its texture
        // is free for another picture without being destroyed.
        if (!picture.seen) picture = HeldPicture{};  // its texture stays for the next
        picture.seen = false;
        if (picture.stage == HeldPicture::Stage::Held) heldAreas.push_back({picture.layer, picture.shown});
    }
}

// Takes the first pool slot no picture refers to and makes its texture on first use. Returns -1 if
// every slot is taken, or if making the texture fails.
int HeldPictures::freeTexture() {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        bool taken = false;
        for (const HeldPicture& picture : pictures) taken = taken || picture.texture == static_cast<int>(i);
        if (taken) continue;
        if (!pool[i]) pool[i] = textures.make(mapping.size);
        return pool[i] ? static_cast<int>(i) : -1;
    }
    return -1;
}

bool HeldPictures::drawHeld(HeldPicture& picture, const FrameRecord& record) {
    picture.shown = record.reach;
    // A picture showing on a small part of the target is not worth a texture.
    if (pixelRects::area(picture.shown) * ShareOfTarget < pixelRects::area(mapping.whole())) return false;
    if (picture.texture < 0) picture.texture = freeTexture();
    if (picture.texture < 0) return false;
    picture.solid = record.solid;
    sf::RenderTexture& held = *pool[static_cast<std::size_t>(picture.texture)];
    // The game's view places the sprite where it would land on the target, so the texture can
    // later be copied 1:1.
    held.setView(view);
    held.clear(sf::Color::Transparent);
    held.draw(*record.sprite, sf::RenderStates(kPremultiplying));
    // display finishes drawing into the texture so its contents can be sampled.
    held.display();
    return true;
}

void HeldPictures::composite(const HeldPicture& picture, sf::RenderTarget& target, PixelClip& clip,
                             const sf::IntRect& within) {
    const sf::IntRect shown = pixelRects::overlap(picture.shown, within);
    if (pixelRects::isEmpty(shown)) return;
    copy.setTexture(pool[static_cast<std::size_t>(picture.texture)]->getTexture(), true);
    // The pixel view makes the texture-sized copy sprite land 1:1 on the target.
    PixelView pixels(target);
    // The opaque rows copied as they are, the rest around them blended.
    const sf::IntRect solid = pixelRects::overlap(picture.solid, shown);
    if (!pixelRects::isEmpty(solid)) {
        clip.moveTo(solid);
        target.draw(copy, sf::RenderStates(sf::BlendNone));
    }
    // The strips around the solid part are blended over what is beneath, each through its own
    // clip.
    for (const sf::IntRect& strip : pixelRects::around(shown, solid)) {
        if (pixelRects::isEmpty(strip)) continue;
        clip.moveTo(strip);
        target.draw(copy, sf::RenderStates(kPremultipliedOver));
    }
}
