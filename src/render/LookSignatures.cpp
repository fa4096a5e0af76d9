// SPDX-License-Identifier: MIT
#include "render/LookSignatures.h"

#include "render/FrameRecord.h"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>

#include <cstddef>

namespace {

// 64-bit FNV-1a over the bytes of each value added.
class Fnv {
public:
    template <typename T>
    void add(const T& value) {
        // Hashes the value's raw bytes, so values that compare equal but differ in bytes, such as
        // 0.f and -0.f, give different looks.
        addBytes(&value, sizeof(T));
    }
    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= kPrime;
        }
    }
    // getMatrix gives the 4×4 matrix as 16 floats.
    void addTransform(const sf::Transform& transform) { addBytes(transform.getMatrix(), sizeof(float) * 16); }
    // toInteger packs the four channels into one 32-bit number.
    void addColour(const sf::Color& colour) { add(colour.toInteger()); }
    std::uint64_t value() const { return hash; }

private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
};

}  // namespace

std::uint64_t LookSignatures::of(const FrameRecord& record) {
    const QueuedDrawable& entry = record.entry;
    Fnv look;
    // The drawable's address and layer come first, so two drawables with the same contents never
    // share a look.
    look.add(entry.drawable);
    look.add(entry.layer);
    switch (entry.kind) {
        case DrawableKind::Sprite: {
            const sf::Sprite& sprite = *record.sprite;
            // The texture is hashed by its address, not its pixels.
            look.add(sprite.getTexture());
            look.add(sprite.getTextureRect());
            look.addColour(sprite.getColor());
            look.addTransform(sprite.getTransform());
            break;
        }
        case DrawableKind::Text: {
            const sf::Text& text = *record.text;
            look.add(text.getFont());
            look.add(text.getCharacterSize());
            look.add(text.getStyle());
            look.addColour(text.getFillColor());
            look.addColour(text.getOutlineColor());
            look.add(text.getOutlineThickness());
            look.add(text.getLetterSpacing());
            look.add(text.getLineSpacing());
            look.addTransform(text.getTransform());
            const sf::String& string = text.getString();
            // The string is hashed as its 32-bit code points, four bytes each.
            look.addBytes(string.getData(), string.getSize() * sizeof(sf::Uint32));
            break;
        }
        case DrawableKind::Numbered:
            look.add(entry.look);
            look.add(entry.bounds);
            break;
        case DrawableKind::Other:
            // Pre-increment gives each call a new value, so an Other drawable never matches a
            // recorded look.
            look.add(++otherCounter);
            break;
    }
    return look.value();
}
