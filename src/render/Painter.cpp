// SPDX-License-Identifier: MIT
#include "render/Painter.h"

#include "render/GlGuards.h"
#include "render/HeldPictures.h"
#include "render/PictureFacts.h"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <array>

namespace {
// A part covered opaquely by a drawable is drawn on its own from that
// drawable on when it is at least this large: a piece costs draw calls.
constexpr long kLeastCoveredArea = 64 * 64;
// Pieces a rectangle may be cut into while it is drawn.
constexpr std::size_t kMostPieces = 32;
}  // namespace

const sf::Color Painter::ClearColour(0, 0, 0, 0);

Painter::Painter(HeldPictures& held) : held(held) {}

void Painter::paint(sf::RenderTarget& target, const FrameRecords& records, const sf::IntRect& rect, bool clearing) {
    PixelClip clip(target, rect);
    struct Piece {
        sf::IntRect rect;
        std::size_t below;  // only drawables before this one may cover it
    };
    std::array<Piece, kMostPieces> pieces;
    std::size_t count = 0;
    pieces[count++] = {rect, records.size()};
    while (count > 0) {
        const Piece piece = pieces[--count];
        std::size_t cover = piece.below;
        sf::IntRect covered;
        while (cover-- > 0) {
            covered = pixelRects::overlap(records[cover].solid, piece.rect);
            if (pixelRects::area(covered) >= kLeastCoveredArea) break;
        }
        if (cover >= piece.below || count + 4 > pieces.size()) {
            if (clearing) {
                // Nothing covers it: it starts as the cleared target would.
                clip.moveTo(piece.rect);
                target.clear(ClearColour);
            }
            paintFrom(target, records, clip, piece.rect, 0);
            continue;
        }
        paintFrom(target, records, clip, covered, cover);
        for (const sf::IntRect& strip : pixelRects::around(piece.rect, covered))
            if (!pixelRects::isEmpty(strip)) pieces[count++] = {strip, cover};
    }
}

void Painter::paintFrom(sf::RenderTarget& target, const FrameRecords& records, PixelClip& clip,
                        const sf::IntRect& rect, std::size_t from) {
    for (std::size_t i = from; i < records.size(); ++i) {
        const sf::IntRect part = pixelRects::overlap(records[i].reach, rect);
        if (!pixelRects::isEmpty(part)) paintRecord(target, records[i], clip, part);
    }
}

void Painter::paintRecord(sf::RenderTarget& target, const FrameRecord& record, PixelClip& clip,
                          const sf::IntRect& part) {
    if (record.held) {
        held.composite(*record.held, target, clip, part);
        return;
    }
    clip.moveTo(part);
    if (record.sprite && record.facts && record.facts->opaque && record.sprite->getColor().a == 255) {
        // Blending an opaque source gives the source itself.
        target.draw(*record.sprite, sf::RenderStates(sf::BlendNone));
        return;
    }
    target.draw(*record.entry.drawable);
}
