// SPDX-License-Identifier: MIT
#pragma once

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

struct SpriteEntity;
struct TextEntity;

// How flush() puts the queue on the target. Both give the same pixels.
enum class DrawMode {
    Plain,  // every drawable drawn as it is, one after the other
    Fast,   // the same order, spending fill only where a picture shows
};

// The frame's draw queue: objects push their entities, the frame loop draws
// layer 0 up to 300, each in push order, and empties the layers. The lists
// keep their capacity, so pushing stops allocating after the first frames.
//
// The fast mode, built for a software renderer whose cost is the pixels it
// fills: the run of drawables at the front of the queue that has not changed
// since the previous frame is drawn once into a picture of the target's size
// and copied 1:1 while it stays the same; a large picture is drawn only
// inside the rectangle where its alpha is not zero, and a fully opaque one
// without blending. A large picture that stays put further up the queue (the
// ground, the water's veil) is drawn once into a picture of the target's
// size with premultiplied alpha and composited 1:1 from it, its fully opaque
// rows copied without blending. That rounds each colour once more, so its
// pixels may differ from plain drawing by one step in a channel.
class DrawLayers {
public:
    static constexpr int LayerCount = 301;

    explicit DrawLayers(sf::RenderTarget& target);
    ~DrawLayers();
    DrawLayers(const DrawLayers&) = delete;
    DrawLayers& operator=(const DrawLayers&) = delete;

    // Queues the entity on its layer until the next flush; the entity must
    // live until then. A sprite without a usable picture is not queued, so a
    // missing picture draws nothing.
    void push(const SpriteEntity& entity);
    void push(const TextEntity& entity);
    // Any other drawable, on the given layer; it must live until the flush.
    void push(const sf::Drawable& drawable, int layer);
    // The same, for a drawable whose owner numbers its look: the number
    // changes whenever what it shows changes, so the fast mode may keep it.
    void push(const sf::Drawable& drawable, int layer, std::uint64_t look);

    void flush();

    void setMode(DrawMode mode);
    DrawMode mode() const { return drawMode; }

    // For the test that proves the pixel comparison can fail: the fast mode
    // then changes one pixel of every frame.
    void setPerturbOnePixel(bool perturb) { perturbOnePixel = perturb; }

    // The queue as it stands (for inspection).
    const std::vector<const sf::Drawable*>& queued(int layer) const;
    std::size_t queuedCount() const;
    // Drawables the last fast flush took from its kept picture.
    std::size_t keptCount() const { return cachedCount; }
    // Where the last fast flush composited a held picture, and its layer.
    struct Composited {
        int layer;
        sf::IntRect pixels;  // on the target, top-down
    };
    const std::vector<Composited>& composited() const { return compositedLast; }

    sf::RenderTarget& target() { return *renderTarget; }

private:
    enum class Kind : std::uint8_t { Sprite, Text, Other, Numbered };
    struct Queued {
        const sf::Drawable* drawable;
        Kind kind;
        std::uint64_t look;  // a numbered drawable's look number
        int layer;
    };
    // A large picture that may be held in a picture of the target's size,
    // once it has stayed the same for a few frames.
    struct Held {
        const sf::Drawable* drawable = nullptr;
        std::uint64_t signature = 0;
        int steadyFrames = 0;
        bool ready = false;
        bool tried = false;  // to hold it since it last changed
        bool seen = false;
        sf::IntRect shown;  // target pixels it may change
        sf::IntRect solid;  // target pixels it covers opaquely
        std::unique_ptr<sf::RenderTexture> picture;
    };
    // Pictures followed, and at most how many are held at once (each costs
    // a texture of the target's size).
    static constexpr std::size_t HeldCount = 6;
    static constexpr std::size_t HeldPictures = 2;
    // Only pictures showing on at least this share of the target are held.
    static constexpr int HeldShareOfTarget = 4;

    void append(int layer, const sf::Drawable* drawable, Kind kind, std::uint64_t look = 0);
    void flushPlain();
    void flushFast();
    std::uint64_t signature(const Queued& entry);
    std::uint64_t targetSignature() const;
    void makeTextures();
    void keepFront(std::size_t count);
    void drawFast(sf::RenderTarget& target, const Queued& entry);
    void drawQueued(std::size_t index);
    Held* holder(const sf::Drawable* drawable);
    bool hold(Held& held, const sf::Sprite& sprite);
    void composite(const Held& held, int layer);
    // Target pixels a held picture will copy opaquely over in this frame,
    // drawn from the given place in the queue on.
    sf::IntRect coveredLater(std::size_t from) const;
    void drawSprite(sf::RenderTarget& target, const sf::Sprite& sprite);
    void drawPerturbation();

    struct ContextHold;

    sf::RenderTarget* renderTarget;
    std::array<std::vector<const sf::Drawable*>, LayerCount> layers;
    std::array<std::vector<Kind>, LayerCount> kinds;
    std::array<std::vector<std::uint64_t>, LayerCount> looks;
    std::unique_ptr<ContextHold> contextHold;
    DrawMode drawMode = DrawMode::Fast;
    bool perturbOnePixel = false;

    // Fast mode: this frame's queue in drawing order with a signature of
    // each drawable's look, the previous frame's signatures, and the picture
    // of the kept front run.
    std::vector<Queued> order;
    std::vector<std::uint64_t> signatures;
    std::vector<std::uint64_t> lastSignatures;
    std::vector<std::uint64_t> keptSignatures;
    std::size_t cachedCount = 0;
    std::size_t lastSteady = 0;
    int steadyFrames = 0;
    std::uint64_t keptTarget = 0;
    std::uint64_t otherCounter = 0;
    std::unique_ptr<sf::RenderTexture> kept;
    sf::Sprite keptSprite;
    std::array<Held, HeldCount> held;
    sf::Sprite heldSprite;
    std::vector<Composited> compositedLast;
    sf::VertexArray perturbation;
};
