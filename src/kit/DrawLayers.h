// SPDX-License-Identifier: MIT
#pragma once

#include "kit/DrawQueue.h"
#include "kit/HeldPictures.h"
#include "kit/KeptFrame.h"
#include "kit/LookSignatures.h"
#include "kit/PixelRects.h"
#include "kit/TargetTextures.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/VertexArray.hpp>

#include <cstdint>
#include <memory>
#include <vector>

struct SpriteEntity;
struct TextEntity;
class ContextHold;
class PixelClip;

// How flush() puts the queue on the target. Both give the same pixels.
enum class DrawMode {
    Plain,  // every drawable drawn as it is, one after the other
    Fast,   // only what changed since the last frame drawn again
};

// The frame's draw queue: objects push their entities, the frame loop draws
// layer 0 up to 300, each in push order, and empties the layers.
//
// The fast mode, built for a software renderer whose cost is the pixels it
// fills, keeps the last finished frame in a texture of the target's size.
// Each flush reads every queued drawable's look and the target pixels it may
// change, draws again only the rectangles where a drawable changed, appeared
// or went (old place and new), each with every drawable that touches it, in
// layer order and clipped to it, and copies the frame onto the target once,
// replacing what was there. A new size or view draws it all. Where a
// drawable covers part of a rectangle opaquely, what lies below it there is
// not drawn; opaque pictures are drawn without blending, and large steady
// ones come from held textures (see HeldPictures). A frame that changed
// almost everywhere, and every frame where textures cannot keep the frame
// (no alpha, too large, a size that has not settled), is drawn the same way
// straight onto the target.
class DrawLayers {
public:
    static constexpr int LayerCount = DrawQueue::LayerCount;
    // What every frame starts from: the frame loop clears the target with it
    // before the flush, and the kept frame where nothing covers a part.
    static const sf::Color ClearColour;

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
    // The fast mode cannot tell where it draws: a frame with one is drawn whole.
    void push(const sf::Drawable& drawable, int layer);
    // The same, for a drawable whose owner numbers its look and knows its
    // bounds (view units): the number changes whenever what it shows
    // changes, so the fast mode may keep it.
    void push(const sf::Drawable& drawable, int layer, std::uint64_t look, const sf::FloatRect& bounds);

    void flush();

    void setMode(DrawMode mode);
    DrawMode mode() const { return drawMode; }

    // Faults the tests build into the fast mode to prove the pixel
    // comparison catches them.
    enum class Fault {
        None,
        ForgetOldPixels,  // a changed drawable's old place is not drawn again
        NoFilterPadding,  // places are taken without smoothing's margin
        SkipLayer,        // one layer is left out where a part is drawn again
        PerturbOnePixel,  // one pixel of every frame is inverted
    };
    void injectFault(Fault fault, int layer = 0);
    // For tests: textures no larger than this on a side, as on a driver
    // with less room.
    void limitTextureSide(unsigned pixels) { textures.limitSide(pixels); }

    // The queue as it stands (for inspection).
    const std::vector<const sf::Drawable*>& queued(int layer) const { return queue.drawables(layer); }
    std::size_t queuedCount() const { return queue.size(); }
    // What the last fast flush drew again in the kept frame (target pixels);
    // empty when it drew nothing again or drew straight onto the target.
    const pixelRects::Region& redrawn() const { return redrawnLast; }
    // Whether the last fast flush went through the kept frame.
    bool keptFrame() const { return usedKeptFrame; }
    // Where pictures held at the last fast flush may show, and their layers.
    using Composited = HeldPictures::Area;
    const std::vector<Composited>& composited() const { return held.areas(); }
    const TargetTextures& targetTextures() const { return textures; }

    sf::RenderTarget& target() { return *renderTarget; }

private:
    void flushPlain();
    void flushFast();
    // Each queued drawable's look, reach and solid pixels, and the held
    // picture that stands in for it.
    void readFrame(const pixelRects::Mapping& mapping);
    // Holds the steady pictures this frame draws (in the region, or all of
    // them when it is drawn straight); the rest are drawn as they are.
    void holdDrawn(const pixelRects::Region* region);
    // Draws the queue inside the rectangle, in pieces cut by what covers them
    // opaquely; `clearing` clears the uncovered ones first, as the loop
    // clears the window.
    void drawAgain(sf::RenderTarget& frame, const sf::IntRect& rect, bool whole, bool clearing);
    // Draws the queue from the given drawable on, where it reaches into the rectangle.
    void drawPiece(sf::RenderTarget& frame, PixelClip& clip, const sf::IntRect& rect, std::size_t from, bool whole);
    void drawEntry(sf::RenderTarget& frame, std::size_t index, PixelClip& clip, const sf::IntRect& part);
    sf::IntRect reachOf(const QueuedDrawable& entry, const pixelRects::Mapping& mapping) const;
    // The pixels a drawable replaces whatever lies below (may be empty).
    sf::IntRect solidOf(const QueuedDrawable& entry, const pixelRects::Mapping& mapping) const;
    void drawPerturbation();

    sf::RenderTarget* renderTarget;
    DrawQueue queue;
    std::unique_ptr<ContextHold> contextHold;
    DrawMode drawMode = DrawMode::Fast;
    Fault fault = Fault::None;
    int faultLayer = 0;

    // Fast mode: this frame's queue in drawing order, with each drawable's
    // look and reach and its held picture.
    std::vector<QueuedDrawable> order;
    std::vector<KeptFrame::Shown> shown;
    std::vector<sf::IntRect> solids;
    std::vector<HeldPicture*> heldFor;
    LookSignatures looks;
    TargetTextures textures;
    KeptFrame kept;
    HeldPictures held;
    pixelRects::Region redrawnLast;
    bool usedKeptFrame = false;
    sf::VertexArray perturbation;
};
