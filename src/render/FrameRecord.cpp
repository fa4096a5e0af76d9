// SPDX-License-Identifier: MIT
#include "render/FrameRecord.h"

#include "render/PictureFacts.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cmath>

// Picks the reach by kind. Other has no known place, so it falls through to the whole target.
sf::IntRect reachOf(const FrameRecord& record, const pixelRects::Mapping& mapping, pixelRects::Padding padding) {
    switch (record.entry.kind) {
        case DrawableKind::Sprite:
            return pixelRects::spriteReach(mapping, record.sprite->getTransform(), record.sprite->getTextureRect(),
                                           record.facts, padding);
        case DrawableKind::Text: {
            // A glyph's quad carries smoothing's margin beyond the text's
            // bounds, and an outline spills further.
            const float margin = pixelRects::SmoothingTexels + std::abs(record.text->getOutlineThickness());
            return pixelRects::boundsReach(mapping, record.text->getTransform(), record.text->getLocalBounds(),
                                           margin, padding);
        }
        case DrawableKind::Numbered:
            // Numbered bounds are used as they are, with the identity transform and no margin.
            return pixelRects::boundsReach(mapping, sf::Transform::Identity, record.entry.bounds, 0.f, padding);
        case DrawableKind::Other: break;
    }
    return mapping.whole();
}

void FrameReader::read(const std::vector<QueuedDrawable>& order, const pixelRects::Mapping& mapping,
                       FrameRecords& records) {
    // clear keeps the vector's capacity, so reading later frames need not allocate.
    records.clear();
    for (const QueuedDrawable& entry : order) {
        // A default record starts with held null and solid empty. Kinds other than a noted sprite
        // leave solid empty, so they never count as cover.
        FrameRecord& record = records.emplace_back();
        record.entry = entry;
        if (entry.kind == DrawableKind::Sprite) {
            record.sprite = static_cast<const sf::Sprite*>(entry.drawable);
            record.facts = pictureFacts::find(record.sprite->getTexture());
            // Solid pixels are worked out only where the picture's facts are noted.
            if (record.facts)
                record.solid = pixelRects::spriteSolid(mapping, record.sprite->getTransform(),
                                                       record.sprite->getTextureRect(), record.sprite->getColor(),
                                                       *record.facts);
        } else if (entry.kind == DrawableKind::Text) {
            record.text = static_cast<const sf::Text*>(entry.drawable);
        }
        // The look is taken only after the sprite or text pointer is set, because the signature
        // reads through those pointers.
        record.look = looks.of(record);
        record.reach = reachOf(record, mapping, pixelRects::FilterPadding);
    }
}
