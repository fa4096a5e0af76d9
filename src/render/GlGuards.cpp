// SPDX-License-Identifier: MIT
#include "render/GlGuards.h"

#include "render/PixelRects.h"

#include <SFML/Window/Context.hpp>
#include <SFML/Window/GlResource.hpp>

namespace {

// The few GL calls SFML 2 does not offer.
struct ScissorCalls {
    using Toggle = void (*)(unsigned);
    using Box = void (*)(int, int, int, int);
    static constexpr unsigned ScissorTest = 0x0C11;  // GL_SCISSOR_TEST
    // These are looked up once, on the first call to scissor(). A pointer stays null where the
    // driver lacks the function.
    Toggle enable = reinterpret_cast<Toggle>(sf::Context::getFunction("glEnable"));
    Toggle disable = reinterpret_cast<Toggle>(sf::Context::getFunction("glDisable"));
    Box box = reinterpret_cast<Box>(sf::Context::getFunction("glScissor"));
};

const ScissorCalls& scissor() {
    static const ScissorCalls calls;
    return calls;
}

}  // namespace

bool PixelClip::available() {
    const ScissorCalls& gl = scissor();
    // All three calls are needed; missing any one makes the clip unavailable.
    return gl.enable && gl.disable && gl.box;
}

PixelClip::PixelClip(sf::RenderTarget& target, const sf::IntRect& pixels) : target(target) {
    // The box is set before the test is enabled, so the test never runs with an old box.
    moveTo(pixels);
    scissor().enable(ScissorCalls::ScissorTest);
}

PixelClip::~PixelClip() {
    // Activating the target first sends the disable to the context that holds the enable.
    target.setActive(true);
    scissor().disable(ScissorCalls::ScissorTest);
}

void PixelClip::moveTo(const sf::IntRect& pixels) {
    // The state belongs to the context current when it is set.
    target.setActive(true);
    // GL counts the box from the bottom, so the rectangle is flipped using the target's height.
    const sf::IntRect box = pixelRects::fromBottom(pixels, target.getSize().y);
    scissor().box(box.left, box.top, box.width, box.height);
}

PixelView::PixelView(sf::RenderTarget& target) : target(target), kept(target.getView()) {
    const sf::Vector2u size = target.getSize();
    // A view the size of the target maps one unit to one pixel, with the origin at the top left.
    target.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(size.x), static_cast<float>(size.y))));
}

PixelView::~PixelView() { target.setView(kept); }

// Private inheritance from GlResource gives access to its protected TransientContextLock.
struct ContextHold::Lock : private sf::GlResource {
    TransientContextLock lock;
};

ContextHold::ContextHold(sf::RenderTarget& target) {
    // Activating first lets the lock borrow the target's context.
    target.setActive(true);
    lock = std::make_unique<Lock>();
}

ContextHold::~ContextHold() = default;
