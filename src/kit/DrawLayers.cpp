// SPDX-License-Identifier: MIT
#include "kit/DrawLayers.h"

#include "kit/Entity.h"
#include "kit/PictureFacts.h"

#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/Window/Context.hpp>
#include <SFML/Window/GlResource.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {
constexpr std::size_t kInitialLayerCapacity = 16;
// Enough for the busiest frame, so the fast mode's lists never grow in play.
constexpr std::size_t kInitialQueueCapacity = 4096;
// A front run is kept only once it has held for this many frames in a row,
// so a run that changes every other frame does not pay for a picture.
constexpr int kSteadyFramesBeforeKeeping = 2;
// Smoothing reads one texel beyond a picture's edge; a clip rectangle keeps
// this many texels, then pixels, of margin around what shows.
constexpr float kTexelMargin = 1.f;
constexpr float kPixelMargin = 1.f;

const sf::BlendMode kInvert(sf::BlendMode::OneMinusDstColor, sf::BlendMode::Zero);

bool hasPicture(const sf::Sprite& sprite) {
    const sf::Texture* texture = sprite.getTexture();
    return texture && texture->getSize().x > 0 && texture->getSize().y > 0;
}

// The few GL calls SFML 2 does not offer: clipping to a rectangle.
struct Scissor {
    using Toggle = void (*)(unsigned);
    using Box = void (*)(int, int, int, int);
    static constexpr unsigned ScissorTest = 0x0C11;  // GL_SCISSOR_TEST
    Toggle enable = reinterpret_cast<Toggle>(sf::Context::getFunction("glEnable"));
    Toggle disable = reinterpret_cast<Toggle>(sf::Context::getFunction("glDisable"));
    Box box = reinterpret_cast<Box>(sf::Context::getFunction("glScissor"));
    bool available() const { return enable && disable && box; }
};

const Scissor& scissor() {
    static const Scissor calls;
    return calls;
}

// 64-bit FNV-1a over the bytes of each value added.
class Signature {
public:
    template <typename T>
    void add(const T& value) {
        addBytes(&value, sizeof(T));
    }
    void addBytes(const void* data, std::size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash ^= bytes[i];
            hash *= kPrime;
        }
    }
    std::uint64_t value() const { return hash; }

private:
    static constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = 14695981039346656037ull;
};

void addTransform(Signature& signature, const sf::Transform& transform) {
    signature.addBytes(transform.getMatrix(), sizeof(float) * 16);
}

void addColour(Signature& signature, const sf::Color& colour) { signature.add(colour.toInteger()); }

// Where a rectangle of the view lands on the target, in whole pixels
// (top-down), grown by the margin and clamped to the target.
struct PixelBox {
    float left, top, right, bottom;
};

PixelBox pixelBounds(const sf::RenderTarget& target, const sf::FloatRect& area) {
    const sf::Transform& view = target.getView().getTransform();
    const sf::IntRect viewport = target.getViewport(target.getView());
    PixelBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    const sf::Vector2f corners[] = {{area.left, area.top},
                                    {area.left + area.width, area.top},
                                    {area.left, area.top + area.height},
                                    {area.left + area.width, area.top + area.height}};
    for (const sf::Vector2f& corner : corners) {
        const sf::Vector2f clip = view.transformPoint(corner);
        const float x = (clip.x + 1.f) * 0.5f * static_cast<float>(viewport.width) + static_cast<float>(viewport.left);
        const float y = (1.f - clip.y) * 0.5f * static_cast<float>(viewport.height) + static_cast<float>(viewport.top);
        box.left = std::min(box.left, x);
        box.right = std::max(box.right, x);
        box.top = std::min(box.top, y);
        box.bottom = std::max(box.bottom, y);
    }
    return box;
}

// The target pixels a picture may change: those inside the rectangle where
// its alpha is not zero, with what smoothing pulls in from just outside it.
// False when it shows nowhere on the target.
bool shownPixels(const sf::RenderTarget& target, const sf::Sprite& sprite, const PictureFacts& facts,
                 sf::IntRect& pixels) {
    const sf::IntRect rect = sprite.getTextureRect();
    sf::IntRect shown;
    const sf::IntRect reach(rect.left - 1, rect.top - 1, rect.width + 2, rect.height + 2);
    if (!facts.visible.intersects(reach, shown)) return false;
    const sf::FloatRect local(static_cast<float>(shown.left - rect.left) - kTexelMargin,
                              static_cast<float>(shown.top - rect.top) - kTexelMargin,
                              static_cast<float>(shown.width) + 2.f * kTexelMargin,
                              static_cast<float>(shown.height) + 2.f * kTexelMargin);
    const PixelBox box = pixelBounds(target, sprite.getTransform().transformRect(local));
    const sf::Vector2u size = target.getSize();
    const int left = std::max(0, static_cast<int>(std::floor(box.left - kPixelMargin)));
    const int top = std::max(0, static_cast<int>(std::floor(box.top - kPixelMargin)));
    const int right = std::min(static_cast<int>(size.x), static_cast<int>(std::ceil(box.right + kPixelMargin)));
    const int bottom = std::min(static_cast<int>(size.y), static_cast<int>(std::ceil(box.bottom + kPixelMargin)));
    if (right <= left || bottom <= top) return false;
    pixels = sf::IntRect(left, top, right - left, bottom - top);
    return true;
}

// The target pixels whose smoothed samples all come from the picture's fully
// opaque rows, so that it covers them whatever lies below. Empty when it has
// none or is turned, tinted translucent or shown only in part.
sf::IntRect solidPixels(const sf::RenderTarget& target, const sf::Sprite& sprite, const PictureFacts& facts) {
    const sf::Transform onTarget = target.getView().getTransform() * sprite.getTransform();
    const float* m = onTarget.getMatrix();
    if (m[1] != 0.f || m[4] != 0.f || sprite.getColor().a != 255) return {};
    const sf::IntRect rect = sprite.getTextureRect();
    sf::IntRect solid;
    if (!facts.solid.intersects(rect, solid)) return {};
    const sf::FloatRect local(static_cast<float>(solid.left - rect.left) + kTexelMargin,
                              static_cast<float>(solid.top - rect.top) + kTexelMargin,
                              static_cast<float>(solid.width) - 2.f * kTexelMargin,
                              static_cast<float>(solid.height) - 2.f * kTexelMargin);
    if (local.width <= 0.f || local.height <= 0.f) return {};
    const PixelBox box = pixelBounds(target, sprite.getTransform().transformRect(local));
    const sf::Vector2u size = target.getSize();
    const int left = std::max(0, static_cast<int>(std::ceil(box.left)));
    const int top = std::max(0, static_cast<int>(std::ceil(box.top)));
    const int right = std::min(static_cast<int>(size.x), static_cast<int>(std::floor(box.right)));
    const int bottom = std::min(static_cast<int>(size.y), static_cast<int>(std::floor(box.bottom)));
    if (right <= left || bottom <= top) return {};
    return {left, top, right - left, bottom - top};
}

// Colours stored premultiplied by their alpha, and drawn over what lies below.
const sf::BlendMode kPremultiplying(sf::BlendMode::SrcAlpha, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add,
                                    sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha, sf::BlendMode::Add);
const sf::BlendMode kPremultipliedOver(sf::BlendMode::One, sf::BlendMode::OneMinusSrcAlpha);

// True when a picture's rectangle covers at least the share of the view
// worth a texture of the target's size.
bool coversShare(const sf::RenderTarget& target, const sf::Sprite& sprite, int share) {
    const sf::FloatRect bounds = sprite.getGlobalBounds();
    const sf::Vector2f view = target.getView().getSize();
    return bounds.width * bounds.height * static_cast<float>(share) >= std::abs(view.x * view.y);
}

// Draws a picture the size of the target, 1:1, inside the outer rectangle
// of target pixels but outside the hole (either may be empty).
void copyAround(sf::RenderTarget& target, const sf::Sprite& copy, const sf::RenderStates& states,
                const sf::IntRect& outer, const sf::IntRect& hole) {
    const int height = static_cast<int>(target.getSize().y);
    auto strip = [&](int left, int top, int right, int bottom) {
        if (right <= left || bottom <= top) return;
        scissor().box(left, height - bottom, right - left, bottom - top);  // GL counts rows from the bottom
        target.draw(copy, states);
    };
    const int holeBottom = hole.height > 0 ? hole.top + hole.height : outer.top;
    const int holeTop = hole.height > 0 ? hole.top : outer.top;
    strip(outer.left, outer.top, outer.left + outer.width, std::min(holeTop, outer.top + outer.height));
    strip(outer.left, std::max(holeBottom, outer.top), outer.left + outer.width, outer.top + outer.height);
    if (hole.width > 0 && hole.height > 0) {
        const int top = std::max(holeTop, outer.top);
        const int bottom = std::min(holeBottom, outer.top + outer.height);
        strip(outer.left, top, std::min(hole.left, outer.left + outer.width), bottom);
        strip(std::max(hole.left + hole.width, outer.left), top, outer.left + outer.width, bottom);
    }
}

// True when an opaque picture fills every pixel of the target.
bool coversTarget(const sf::RenderTarget& target, const sf::Sprite& sprite) {
    const PictureFacts* facts = pictureFacts::find(sprite.getTexture());
    if (!facts || !facts->opaque || sprite.getColor().a != 255) return false;
    const PixelBox box = pixelBounds(target, sprite.getGlobalBounds());
    const sf::Vector2u size = target.getSize();
    return box.left <= 0.f && box.top <= 0.f && box.right >= static_cast<float>(size.x) &&
           box.bottom >= static_cast<float>(size.y);
}
}  // namespace

// SFML binds every texture under a short-lived context lock, and the first
// lock taken while none is held allocates its bookkeeping. Holding one lock
// from the first flush on makes the later ones free, so drawing a frame does
// not allocate.
struct DrawLayers::ContextHold : private sf::GlResource {
    TransientContextLock lock;
};

DrawLayers::DrawLayers(sf::RenderTarget& target) : renderTarget(&target), perturbation(sf::Quads, 4) {
    for (auto& layer : layers) layer.reserve(kInitialLayerCapacity);
    for (auto& layer : kinds) layer.reserve(kInitialLayerCapacity);
    for (auto& layer : looks) layer.reserve(kInitialLayerCapacity);
    order.reserve(kInitialQueueCapacity);
    signatures.reserve(kInitialQueueCapacity);
    lastSignatures.reserve(kInitialQueueCapacity);
    keptSignatures.reserve(kInitialQueueCapacity);
    compositedLast.reserve(HeldCount);
    const sf::Vector2f corners[] = {{0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}, {0.f, 1.f}};
    for (std::size_t i = 0; i < 4; ++i) perturbation[i] = sf::Vertex(corners[i], sf::Color::White);
}

DrawLayers::~DrawLayers() = default;

void DrawLayers::append(int layer, const sf::Drawable* drawable, Kind kind, std::uint64_t look) {
    // No caller uses a layer outside 0..300; clamping keeps a stray one visible.
    const auto index = static_cast<std::size_t>(std::clamp(layer, 0, LayerCount - 1));
    layers[index].push_back(drawable);
    kinds[index].push_back(kind);
    looks[index].push_back(look);
}

void DrawLayers::push(const SpriteEntity& entity) {
    // An sf::Sprite without a texture would draw a white rectangle.
    if (hasPicture(entity.sprite)) append(entity.layer, &entity.sprite, Kind::Sprite);
}

void DrawLayers::push(const TextEntity& entity) { append(entity.layer, &entity.text, Kind::Text); }

void DrawLayers::push(const sf::Drawable& drawable, int layer) { append(layer, &drawable, Kind::Other); }

void DrawLayers::push(const sf::Drawable& drawable, int layer, std::uint64_t look) {
    append(layer, &drawable, Kind::Numbered, look);
}

// The kept picture stays: every fast flush checks it against the queue.
void DrawLayers::setMode(DrawMode mode) { drawMode = mode; }


void DrawLayers::flush() {
    if (!contextHold) {
        // Taken while the target's own context is active, the lock borrows it.
        renderTarget->setActive(true);
        contextHold = std::make_unique<ContextHold>();
    }
    if (drawMode == DrawMode::Fast)
        flushFast();
    else
        flushPlain();
    for (auto& layer : kinds) layer.clear();
    for (auto& layer : looks) layer.clear();
}

void DrawLayers::flushPlain() {
    for (auto& layer : layers) {
        for (const sf::Drawable* drawable : layer) renderTarget->draw(*drawable);
        layer.clear();
    }
}

std::uint64_t DrawLayers::signature(const Queued& entry) {
    Signature signature;
    signature.add(entry.drawable);
    switch (entry.kind) {
        case Kind::Sprite: {
            const auto& sprite = static_cast<const sf::Sprite&>(*entry.drawable);
            signature.add(sprite.getTexture());
            signature.add(sprite.getTextureRect());
            addColour(signature, sprite.getColor());
            addTransform(signature, sprite.getTransform());
            break;
        }
        case Kind::Text: {
            const auto& text = static_cast<const sf::Text&>(*entry.drawable);
            signature.add(text.getFont());
            signature.add(text.getCharacterSize());
            signature.add(text.getStyle());
            addColour(signature, text.getFillColor());
            addColour(signature, text.getOutlineColor());
            signature.add(text.getOutlineThickness());
            signature.add(text.getLetterSpacing());
            signature.add(text.getLineSpacing());
            addTransform(signature, text.getTransform());
            const sf::String& string = text.getString();
            signature.addBytes(string.getData(), string.getSize() * sizeof(sf::Uint32));
            break;
        }
        case Kind::Numbered:
            signature.add(entry.look);
            break;
        case Kind::Other:
            // Nothing to compare it by: it never matches, so it ends the kept run.
            signature.add(++otherCounter);
            break;
    }
    return signature.value();
}

std::uint64_t DrawLayers::targetSignature() const {
    Signature signature;
    signature.add(renderTarget->getSize());
    addTransform(signature, renderTarget->getView().getTransform());
    signature.add(renderTarget->getView().getViewport());
    return signature.value();
}

void DrawLayers::flushFast() {
    order.clear();
    signatures.clear();
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        for (std::size_t i = 0; i < layers[layer].size(); ++i)
            order.push_back({layers[layer][i], kinds[layer][i], looks[layer][i], static_cast<int>(layer)});
        layers[layer].clear();
    }
    for (const Queued& entry : order) signatures.push_back(signature(entry));

    const std::uint64_t target = targetSignature();
    if (target != keptTarget) {
        // A new size or view: the kept picture no longer fits.
        keptTarget = target;
        cachedCount = 0;
        lastSignatures.clear();
        for (Held& h : held) h.drawable = nullptr;
        makeTextures();
    }
    compositedLast.clear();
    for (Held& h : held) h.seen = false;
    // The kept picture shows the window cleared and then overwritten whole,
    // so its run must start with an opaque picture over every pixel.
    const bool keepable = !order.empty() && order.front().kind == Kind::Sprite &&
                          coversTarget(*renderTarget, static_cast<const sf::Sprite&>(*order.front().drawable));
    const std::size_t steady = static_cast<std::size_t>(
        std::mismatch(signatures.begin(), signatures.end(), lastSignatures.begin(), lastSignatures.end()).first -
        signatures.begin());
    steadyFrames = steady > 0 && steady >= lastSteady ? steadyFrames + 1 : 0;
    lastSteady = steady;
    if (cachedCount > 0 && (!keepable || cachedCount > signatures.size() ||
                            !std::equal(keptSignatures.begin(), keptSignatures.end(), signatures.begin())))
        cachedCount = 0;
    if (keepable && steadyFrames >= kSteadyFramesBeforeKeeping && steady > cachedCount) keepFront(steady);

    std::size_t first = 0;
    if (cachedCount > 0) {
        const sf::View view = renderTarget->getView();
        const sf::Vector2u size = renderTarget->getSize();
        renderTarget->setView(
            sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
        if (scissor().available()) {
            // What a held picture later covers opaquely in this frame need not be copied first.
            renderTarget->setActive(true);
            scissor().enable(Scissor::ScissorTest);
            copyAround(*renderTarget, keptSprite, sf::RenderStates(sf::BlendNone),
                       sf::IntRect(0, 0, static_cast<int>(size.x), static_cast<int>(size.y)), coveredLater(cachedCount));
            scissor().disable(Scissor::ScissorTest);
        } else {
            renderTarget->draw(keptSprite, sf::RenderStates(sf::BlendNone));
        }
        renderTarget->setView(view);
        first = cachedCount;
    }
    for (std::size_t i = first; i < order.size(); ++i) drawQueued(i);
    // A picture no longer drawn gives its place up; its texture stays for the next.
    for (Held& h : held)
        if (!h.seen) h.drawable = nullptr;
    if (perturbOnePixel) drawPerturbation();
    std::swap(signatures, lastSignatures);
}

sf::IntRect DrawLayers::coveredLater(std::size_t from) const {
    for (const Held& h : held) {
        if (!h.ready || h.solid.width <= 0 || h.solid.height <= 0) continue;
        for (std::size_t i = from; i < order.size(); ++i)
            if (order[i].drawable == h.drawable) {
                if (signatures[i] == h.signature) return h.solid;
                break;
            }
    }
    return {};
}

namespace {
// A texture of the given size, or none where the driver has no room for it.
std::unique_ptr<sf::RenderTexture> makeTargetTexture(sf::Vector2u size) {
    auto texture = std::make_unique<sf::RenderTexture>();
    if (!texture->create(size.x, size.y)) return nullptr;
    // Written once now, so the driver's storage is in place before play.
    texture->clear(sf::Color::Transparent);
    texture->display();
    return texture;
}
}  // namespace

// Every texture the fast path may use is made as soon as the target's size is
// known, not when a screen first freezes or a picture first holds: memory
// then stays flat through play.
void DrawLayers::makeTextures() {
    const sf::Vector2u size = renderTarget->getSize();
    if (!kept || kept->getSize() != size) {
        kept = makeTargetTexture(size);
        if (kept) keptSprite.setTexture(kept->getTexture(), true);
    }
    std::size_t pictures = 0;
    for (Held& h : held) {
        if (h.picture && h.picture->getSize() != size) h.picture = makeTargetTexture(size);
        if (!h.picture && pictures < HeldPictures) h.picture = makeTargetTexture(size);
        if (h.picture) ++pictures;
    }
    renderTarget->setActive(true);
}

void DrawLayers::keepFront(std::size_t count) {
    if (!kept) {
        cachedCount = 0;
        return;
    }
    kept->setView(renderTarget->getView());
    kept->clear(sf::Color::Transparent);
    for (std::size_t i = 0; i < count; ++i) drawFast(*kept, order[i]);
    kept->display();
    keptSignatures.assign(signatures.begin(), signatures.begin() + static_cast<std::ptrdiff_t>(count));
    cachedCount = count;
    renderTarget->setActive(true);
}

void DrawLayers::drawFast(sf::RenderTarget& target, const Queued& entry) {
    if (entry.kind == Kind::Sprite)
        drawSprite(target, static_cast<const sf::Sprite&>(*entry.drawable));
    else
        target.draw(*entry.drawable);
}

void DrawLayers::drawSprite(sf::RenderTarget& target, const sf::Sprite& sprite) {
    const PictureFacts* facts = pictureFacts::find(sprite.getTexture());
    if (!facts) {
        target.draw(sprite);
        return;
    }
    if (facts->opaque && sprite.getColor().a == 255) {
        // Blending an opaque source gives the source itself.
        target.draw(sprite, sf::RenderStates(sf::BlendNone));
        return;
    }
    const sf::IntRect rect = sprite.getTextureRect();
    const Scissor& gl = scissor();
    if (rect.width <= 0 || rect.height <= 0 || !gl.available()) {
        target.draw(sprite);
        return;
    }
    sf::IntRect pixels;
    if (!shownPixels(target, sprite, *facts, pixels)) return;  // every pixel would stay as it is
    const sf::Vector2u size = target.getSize();
    target.setActive(true);
    // GL counts rows from the bottom.
    gl.box(pixels.left, static_cast<int>(size.y) - (pixels.top + pixels.height), pixels.width, pixels.height);
    gl.enable(Scissor::ScissorTest);
    target.draw(sprite);
    gl.disable(Scissor::ScissorTest);
}

void DrawLayers::drawQueued(std::size_t index) {
    const Queued& entry = order[index];
    if (entry.kind != Kind::Sprite) {
        drawFast(*renderTarget, entry);
        return;
    }
    const auto& sprite = static_cast<const sf::Sprite&>(*entry.drawable);
    const PictureFacts* facts = pictureFacts::find(sprite.getTexture());
    // Opaque pictures are drawn unblended already; small ones cost little.
    Held* h = facts && !facts->opaque && coversShare(*renderTarget, sprite, HeldShareOfTarget) ? holder(entry.drawable) : nullptr;
    if (!h) {
        drawSprite(*renderTarget, sprite);
        return;
    }
    h->seen = true;
    if (h->signature != signatures[index]) {
        h->signature = signatures[index];
        h->steadyFrames = 0;
        h->ready = false;
        h->tried = false;
    } else if (h->steadyFrames < kSteadyFramesBeforeKeeping) {
        ++h->steadyFrames;
    }
    if (!h->tried && h->steadyFrames >= kSteadyFramesBeforeKeeping) {
        h->tried = true;
        h->ready = hold(*h, sprite);
    }
    if (h->ready)
        composite(*h, entry.layer);
    else
        drawSprite(*renderTarget, sprite);
}

DrawLayers::Held* DrawLayers::holder(const sf::Drawable* drawable) {
    Held* free = nullptr;
    for (Held& h : held) {
        if (h.drawable == drawable) return &h;
        if (!h.drawable && !free) free = &h;
    }
    if (free) {
        free->drawable = drawable;
        free->signature = 0;
        free->steadyFrames = 0;
        free->ready = false;
        free->tried = false;
    }
    return free;
}

bool DrawLayers::hold(Held& h, const sf::Sprite& sprite) {
    const PictureFacts* facts = pictureFacts::find(sprite.getTexture());
    if (!facts || !scissor().available() || !shownPixels(*renderTarget, sprite, *facts, h.shown)) return false;
    const sf::Vector2u size = renderTarget->getSize();
    // A small picture is not worth a texture of the target's size.
    if (h.shown.width * h.shown.height * HeldShareOfTarget < static_cast<int>(size.x * size.y)) return false;
    if (!h.picture) {
        // The texture of a picture no longer drawn; all of them are made ahead.
        for (Held& other : held)
            if (other.picture && !other.drawable) {
                h.picture = std::move(other.picture);
                break;
            }
        if (!h.picture) return false;
    }
    h.solid = solidPixels(*renderTarget, sprite, *facts);
    h.picture->setView(renderTarget->getView());
    h.picture->clear(sf::Color::Transparent);
    h.picture->draw(sprite, sf::RenderStates(kPremultiplying));
    h.picture->display();
    renderTarget->setActive(true);
    return true;
}

void DrawLayers::composite(const Held& h, int layer) {
    renderTarget->setActive(true);
    const sf::View view = renderTarget->getView();
    const sf::Vector2u size = renderTarget->getSize();
    renderTarget->setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
    heldSprite.setTexture(h.picture->getTexture(), true);
    const Scissor& gl = scissor();
    gl.enable(Scissor::ScissorTest);
    // The opaque rows copied as they are, the rest around them blended.
    copyAround(*renderTarget, heldSprite, sf::RenderStates(sf::BlendNone), h.solid, {});
    copyAround(*renderTarget, heldSprite, sf::RenderStates(kPremultipliedOver), h.shown, h.solid);
    gl.disable(Scissor::ScissorTest);
    renderTarget->setView(view);
    compositedLast.push_back({layer, h.shown});
}

void DrawLayers::drawPerturbation() {
    const sf::View view = renderTarget->getView();
    const sf::Vector2f size(renderTarget->getSize());
    renderTarget->setView(sf::View(sf::FloatRect(0.f, 0.f, size.x, size.y)));
    renderTarget->draw(perturbation, sf::RenderStates(kInvert));
    renderTarget->setView(view);
}

const std::vector<const sf::Drawable*>& DrawLayers::queued(int layer) const {
    return layers[static_cast<std::size_t>(std::clamp(layer, 0, LayerCount - 1))];
}

std::size_t DrawLayers::queuedCount() const {
    std::size_t count = 0;
    for (const auto& layer : layers) count += layer.size();
    return count;
}
