// SPDX-License-Identifier: MIT
#include "kit/DrawLayers.h"

#include "kit/Entity.h"
#include "kit/GlGuards.h"
#include "kit/PictureFacts.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cmath>
namespace {
// Enough for the busiest frame, so the fast mode's lists never grow in play.
constexpr std::size_t kInitialQueueCapacity = 4096;
// A glyph's quad reaches a unit beyond the text's bounds.
constexpr float kGlyphMargin = 1.f;
// A part covered opaquely by a drawable is drawn on its own from that
// drawable on when it is at least this large: a piece costs draw calls.
constexpr long kLeastCoveredArea = 64 * 64;
// Pieces a rectangle may be cut into while it is drawn.
constexpr std::size_t kMostPieces = 32;
// A frame changed on at least this share of the target is drawn straight
// onto it.
constexpr struct {
    long numerator, denominator;
} kStraightShare{3, 4};

const sf::BlendMode kInvert(sf::BlendMode::OneMinusDstColor, sf::BlendMode::Zero);

bool hasPicture(const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}

pixelRects::Mapping mappingOf(const sf::RenderTarget& target) {
    const sf::View& view = target.getView();
    return {view.getTransform(), target.getViewport(view), target.getSize()};
}
}  // namespace

const sf::Color DrawLayers::ClearColour(0, 0, 0, 0);

DrawLayers::DrawLayers(sf::RenderTarget& target)
    : renderTarget(&target), kept(textures), held(textures), perturbation(sf::Quads, 4) {
    order.reserve(kInitialQueueCapacity);
    shown.reserve(kInitialQueueCapacity);
    solids.reserve(kInitialQueueCapacity);
    heldFor.reserve(kInitialQueueCapacity);
    const sf::Vector2f corners[] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    for (std::size_t i = 0; i < 4; ++i) perturbation[i] = sf::Vertex(corners[i], sf::Color::White);
}

DrawLayers::~DrawLayers() = default;

void DrawLayers::push(const SpriteEntity& entity) {
    // An sf::Sprite without a texture would draw a white rectangle.
    if (hasPicture(entity.sprite)) queue.push({&entity.sprite, DrawableKind::Sprite, entity.layer, 0, {}});
}

void DrawLayers::push(const TextEntity& entity) { queue.push({&entity.text, DrawableKind::Text, entity.layer, 0, {}}); }

void DrawLayers::push(const sf::Drawable& drawable, int layer) {
    queue.push({&drawable, DrawableKind::Other, layer, 0, {}});
}

void DrawLayers::push(const sf::Drawable& drawable, int layer, std::uint64_t look, const sf::FloatRect& bounds) {
    queue.push({&drawable, DrawableKind::Numbered, layer, look, bounds});
}

// The kept picture and its record stay: plain frames leave both as they are.
void DrawLayers::setMode(DrawMode mode) { drawMode = mode; }

void DrawLayers::injectFault(Fault injected, int layer) {
    fault = injected;
    faultLayer = layer;
    kept.setForgetOldPixels(fault == Fault::ForgetOldPixels);
}

void DrawLayers::flush() {
    if (!contextHold) contextHold = std::make_unique<ContextHold>(*renderTarget);
    order.clear();
    queue.takeInOrder(order);
    if (drawMode == DrawMode::Fast)
        flushFast();
    else
        flushPlain();
}

void DrawLayers::flushPlain() {
    for (const QueuedDrawable& entry : order) renderTarget->draw(*entry.drawable);
}

sf::IntRect DrawLayers::reachOf(const QueuedDrawable& entry, const pixelRects::Mapping& mapping) const {
    const pixelRects::Padding padding =
        fault == Fault::NoFilterPadding ? pixelRects::NoPadding : pixelRects::FilterPadding;
    switch (entry.kind) {
        case DrawableKind::Sprite: {
            const auto& sprite = static_cast<const sf::Sprite&>(*entry.drawable);
            return pixelRects::spriteReach(mapping, sprite.getTransform(), sprite.getTextureRect(),
                                           pictureFacts::find(sprite.getTexture()), padding);
        }
        case DrawableKind::Text: {
            const auto& text = static_cast<const sf::Text&>(*entry.drawable);
            return pixelRects::boundsReach(mapping, text.getTransform(), text.getLocalBounds(),
                                           kGlyphMargin + std::abs(text.getOutlineThickness()), padding);
        }
        case DrawableKind::Numbered:
            return pixelRects::boundsReach(mapping, sf::Transform::Identity, entry.bounds, 0.f, padding);
        case DrawableKind::Other: break;
    }
    return mapping.whole();
}

sf::IntRect DrawLayers::solidOf(const QueuedDrawable& entry, const pixelRects::Mapping& mapping) const {
    if (entry.kind != DrawableKind::Sprite) return {};
    const auto& sprite = static_cast<const sf::Sprite&>(*entry.drawable);
    const PictureFacts* facts = pictureFacts::find(sprite.getTexture());
    if (!facts) return {};
    return pixelRects::spriteSolid(mapping, sprite.getTransform(), sprite.getTextureRect(), sprite.getColor(), *facts);
}

void DrawLayers::readFrame(const pixelRects::Mapping& mapping) {
    shown.clear();
    solids.clear();
    heldFor.clear();
    for (const QueuedDrawable& entry : order) {
        const std::uint64_t look = looks.of(entry);
        shown.push_back({look, reachOf(entry, mapping)});
        solids.push_back(solidOf(entry, mapping));
        const bool sprite = entry.kind == DrawableKind::Sprite;
        const auto* picture = static_cast<const sf::Sprite*>(sprite ? entry.drawable : nullptr);
        heldFor.push_back(picture ? held.follow(*picture, entry.layer, look) : nullptr);
    }
}

void DrawLayers::holdDrawn(const pixelRects::Region* region) {
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!heldFor[i]) continue;
        const sf::IntRect& reach = shown[i].reach;
        bool drawn = !pixelRects::isEmpty(reach) && !region;
        if (region)
            for (const sf::IntRect& rect : *region)
                drawn = drawn || !pixelRects::isEmpty(pixelRects::overlap(reach, rect));
        const auto& sprite = static_cast<const sf::Sprite&>(*order[i].drawable);
        if (!drawn || !held.hold(*heldFor[i], sprite)) heldFor[i] = nullptr;
    }
}

void DrawLayers::flushFast() {
    redrawnLast.clear();
    usedKeptFrame = false;
    // A target that cannot draw now (hidden, or gated) shows nothing of this
    // frame; the kept picture and its record stay as they are.
    if (!renderTarget->setActive(true)) return;
    if (!PixelClip::available()) {
        flushPlain();
        if (fault == Fault::PerturbOnePixel) drawPerturbation();
        return;
    }
    const pixelRects::Mapping mapping = mappingOf(*renderTarget);
    const sf::IntRect whole = mapping.whole();
    held.startFrame(mapping, renderTarget->getView());
    readFrame(mapping);
    const bool picture = kept.prepare(mapping);
    kept.changes(shown, redrawnLast);
    // Where most of the frame changes, drawing it straight onto the target
    // costs less than drawing it into the picture and copying that.
    usedKeptFrame = picture && redrawnLast.area() * kStraightShare.denominator <
                                   pixelRects::area(whole) * kStraightShare.numerator;
    if (usedKeptFrame) {
        if (!kept.showsLast()) {
            redrawnLast.clear();
            redrawnLast.add(whole);
        }
        holdDrawn(&redrawnLast);
        sf::RenderTexture& frame = kept.picture();
        if (!redrawnLast.empty()) {
            frame.setView(renderTarget->getView());
            for (const sf::IntRect& rect : redrawnLast) drawAgain(frame, rect, rect == whole, true);
            frame.display();
        }
    } else {
        redrawnLast.clear();
        holdDrawn(nullptr);
        drawAgain(*renderTarget, whole, true, false);
    }
    held.endFrame();
    kept.keep(shown, usedKeptFrame);
    if (usedKeptFrame) kept.copyTo(*renderTarget);
    if (fault == Fault::PerturbOnePixel) drawPerturbation();
}

void DrawLayers::drawAgain(sf::RenderTarget& frame, const sf::IntRect& rect, bool whole, bool clearing) {
    PixelClip clip(frame, rect);
    // The rectangle in pieces: where a drawable covers a part opaquely, that
    // part is drawn from it on, and what lies below it is not drawn at all.
    struct Piece {
        sf::IntRect rect;
        std::size_t below;  // only drawables before this one may cover it
    };
    std::array<Piece, kMostPieces> pieces;
    std::size_t count = 0;
    pieces[count++] = {rect, order.size()};
    while (count > 0) {
        const Piece piece = pieces[--count];
        std::size_t cover = piece.below;
        sf::IntRect covered;
        while (cover-- > 0) {
            covered = pixelRects::overlap(solids[cover], piece.rect);
            if (pixelRects::area(covered) >= kLeastCoveredArea) break;
        }
        if (cover >= piece.below || count + 4 > pieces.size()) {
            if (clearing) {
                // Nothing covers it: it starts as the cleared target would.
                clip.moveTo(piece.rect);
                frame.clear(ClearColour);
            }
            drawPiece(frame, clip, piece.rect, 0, whole);
            continue;
        }
        drawPiece(frame, clip, covered, cover, whole);
        for (const sf::IntRect& strip : pixelRects::around(piece.rect, covered))
            if (!pixelRects::isEmpty(strip)) pieces[count++] = {strip, cover};
    }
}

void DrawLayers::drawPiece(sf::RenderTarget& frame, PixelClip& clip, const sf::IntRect& rect, std::size_t from,
                           bool whole) {
    for (std::size_t i = from; i < order.size(); ++i) {
        const sf::IntRect part = pixelRects::overlap(shown[i].reach, rect);
        if (pixelRects::isEmpty(part)) continue;
        if (fault == Fault::SkipLayer && !whole && order[i].layer == faultLayer) continue;
        drawEntry(frame, i, clip, part);
    }
}

void DrawLayers::drawEntry(sf::RenderTarget& frame, std::size_t index, PixelClip& clip, const sf::IntRect& part) {
    if (heldFor[index]) {
        held.composite(*heldFor[index], frame, clip, part);
        return;
    }
    clip.moveTo(part);
    const QueuedDrawable& entry = order[index];
    if (entry.kind == DrawableKind::Sprite) {
        const auto& sprite = static_cast<const sf::Sprite&>(*entry.drawable);
        const PictureFacts* facts = pictureFacts::find(sprite.getTexture());
        if (facts && facts->opaque && sprite.getColor().a == 255) {
            // Blending an opaque source gives the source itself.
            frame.draw(sprite, sf::RenderStates(sf::BlendNone));
            return;
        }
    }
    frame.draw(*entry.drawable);
}

void DrawLayers::drawPerturbation() {
    PixelView pixels(*renderTarget);
    renderTarget->draw(perturbation, sf::RenderStates(kInvert));
}
