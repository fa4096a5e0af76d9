// SPDX-License-Identifier: MIT
#include "effects/ParticleSystem.h"

#include "kit/DrawLayers.h"
#include "kit/Geometry.h"
#include "ui/NumberText.h"
#include "items/Pond.h"
#include "app/Layers.h"
#include "kit/Random.h"
#include "input/PointerInput.h"
#include "manifest/AssetNames.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
constexpr float kPi = 3.141592654f;

// Splashes: about a second of seven frames, hopping up to HopHeight above the
// line they were thrown up from.
constexpr float kSplashLifetime = 1.f;
// The frame rate is divided by the one-second lifetime, so the seven frames play at 6 per second
// and index 6 begins after about one second, the same moment the lifetime runs out.
constexpr float kSplashFramesPerSecond = 6.f;
constexpr int kSplashLastFrame = 5;  // past this the seventh frame shows: done
// The thrown velocity is divided by 5 and its y sign flipped, so a throw of (100, 40) drifts at
// (20, -8) per second.
constexpr float kSplashSpeedDivisor = 5.f;
constexpr float kSplashHopHeight = 50.f;
const sf::Color kSplashColour{255, 255, 255, 180};

constexpr float kFeatherLongestLife = 5.f;
constexpr float kFeatherBurstSpeed = 1000.f;
constexpr float kFeatherSpinRate = 3600.f;  // degrees per second during the burst
constexpr float kFeatherSwingRate = 3.f;    // radians per second
constexpr float kFeatherSwingAngle = 20.f;
constexpr float kFeatherFallSpeed = 5.f;
const sf::Vector2f kFeatherScale{0.6f, 0.6f};
const sf::Color kTintedFeather{140, 182, 123};
const sf::Color kWhiteFeather{255, 255, 255};

// The score mark's number: the outline colour of every picture.
const sf::Color kMarkNumberEdge{59, 47, 42};

// Clamps before the cast, so colour arithmetic and fading values below 0 or above 255 stick at the
// ends instead of wrapping around in the 8-bit channel.
sf::Uint8 channel(float value) { return static_cast<sf::Uint8>(std::clamp(value, 0.f, 255.f)); }

float drawFeatherLifetime() { return kFeatherLongestLife - randomStep(300, 100.f); }
}  // namespace

// The base expires by time alone. Subclasses that override update either call this one or count
// `remaining` down themselves.
particle::particle(const TextureHandle& picture, float lifetime, sf::Vector2f position,
                   sf::Vector2f velocity, sf::Vector2f scale)
    : position(position), velocity(velocity), scale(scale), entity(picture), lifetime(lifetime),
      remaining(lifetime) {
    entity.sprite.setPosition(position);
    entity.sprite.setScale(scale);
    // Centring the origin on the texture makes scaling, mirroring and rotation act around the
    // picture's middle.
    entity.sprite.setOrigin(entity.textureSize() / 2.f);
    entity.layer = layers::Top;
}

bool particle::update(float dt) {
    position += velocity * dt;
    entity.sprite.setPosition(position);
    remaining -= dt;
    // Expiry needs `remaining` strictly below zero: with lifetime 3 and steps of 1, the third step
    // leaves 0 and only the fourth reports the particle as done.
    return remaining < 0.f;
}

void particle::draw(DrawLayers& layers) { layers.push(entity); }

splashParticle::splashParticle(const TextureHandle& sheet, sf::Vector2f position,
                               sf::Vector2f velocity, sf::Vector2f scale)
    : particle(sheet, kSplashLifetime, position,
               {velocity.x / kSplashSpeedDivisor, -velocity.y / kSplashSpeedDivisor}, scale),
      baseY(position.y) {
    animation.entity = &entity;
    animation.frameWidth = FrameWidth;
    animation.frameHeight = FrameHeight;
    animation.loop = false;
    // After the frame rate is set here, `update` ends the splash by its frame, not by its
    // lifetime.
    animation.play(0, FrameCount, kSplashFramesPerSecond / lifetime);
    // Replaces the base origin, which was taken from the whole sheet, with the centre of the local
    // size.
    entity.sprite.setOrigin(entity.localSize() / 2.f);
    entity.sprite.setColor(kSplashColour);
    // Thrown towards the right: mirrored.
    if (velocity.x > 0.f) {
        // The stored scale keeps the negative x, so any later setScale from it stays mirrored.
        this->scale.x = -this->scale.x;
        entity.sprite.setScale(this->scale);
    }
}

bool splashParticle::update(float dt) {
    animation.update(dt);
    particle::update(dt);
    // The drawn y ignores the moved `position.y` and hops from `baseY`. With `remaining/lifetime`
    // running from 1 to 0, the sine is never positive, so the splash rises to 50 above the line at
    // half its life and lands back at the end.
    entity.setPosition(position.x, baseY + kSplashHopHeight * std::sin(-kPi * remaining / lifetime));
    // The draw layer follows the moving `position.y`, not the hopping drawn y.
    entity.layer = pond::layerAtDepth(position.y, layers::SplashFarthest, layers::SplashDepthSpan);
    return animation.frame > kSplashLastFrame;
}

feather::feather(const TextureHandle& picture, bool tinted, sf::Vector2f position,
                 sf::Vector2f velocity, sf::Vector2f scale)
    : particle(picture, drawFeatherLifetime(), position, velocity * kFeatherBurstSpeed, scale) {
    const sf::Color base = tinted ? kTintedFeather : kWhiteFeather;
    // Each channel lands between base-15 and base-1, and alpha lands between 155 and 204. The
    // starting alpha is kept in `alpha` for the fade.
    red = static_cast<float>(base.r - 15 + std::rand() % 15);
    green = static_cast<float>(base.g - 15 + std::rand() % 15);
    blue = static_cast<float>(base.b - 15 + std::rand() % 15);
    alpha = static_cast<float>(155 + std::rand() % 50);
    entity.sprite.setColor({channel(red), channel(green), channel(blue), channel(alpha)});

    this->scale.x = scale.x * (1.2f - randomStep(400, 1000.f));
    this->scale.y = scale.y * (1.2f - randomStep(400, 1000.f));
    // The swing code reads the negative y scale to hang this feather the other way round.
    if (std::rand() % 100 < 50) this->scale.y = -this->scale.y;  // a flipped feather
    entity.sprite.setScale(this->scale);

    entity.layer = layers::Feather;
    burst = -BurstTime;
    phase = randomStep(1000, 100.f);
}

bool feather::update(float dt) {
    burst += dt;
    if (burst < 0.f) {
        // The burst: thrown out fast, braking, spinning. The base update moves
        // it a second time on purpose: the burst is meant to be that quick.
        const float brake = (1.f - dt) * (1.f - dt);
        velocity *= brake;
        position += velocity * dt;
        entity.sprite.setPosition(position);
        particle::update(dt);
        // During the burst the phase is used as degrees for the spin. The swing then carries on
        // from that value as radians.
        phase += kFeatherSpinRate * dt;
        entity.sprite.setRotation(phase);
        return false;
    }
    // After the burst the velocity is no longer used: the feather only sinks at a fixed 5 per
    // second.
    remaining -= dt;
    if (remaining < 0.f) return true;
    sf::Color colour = entity.sprite.getColor();
    // The fade is scaled from the starting alpha: with half its life left, a feather that started
    // at 180 shows 90.
    colour.a = channel(remaining / lifetime * alpha);
    entity.sprite.setColor(colour);
    phase += kFeatherSwingRate * dt;
    position.y += kFeatherFallSpeed * dt;
    entity.sprite.setPosition(position);
    // A flipped feather hangs the other way round and swings about 180.
    const float hang = scale.y <= 0.f ? 180.f : 0.f;
    entity.sprite.setRotation(kFeatherSwingAngle * std::sin(phase) + hang);
    return false;
}

scoreParticle::scoreParticle(const TextureHandle& picture, const sf::Font& font, int amount,
                             sf::Vector2f position)
    : particle(picture, Lifetime, position, {0.f, 0.f}, {1.f, 1.f}) {
    entity.originMode = OriginMode::Centre;
    entity.applyOrigin();
    entity.layer = layers::Top;

    text = TextEntity(formatNumber(amount), font, TextSize);
    text.text.setOutlineThickness(NumberEdge);
    text.text.setOutlineColor(kMarkNumberEdge);
    text.originMode = OriginMode::Centre;
    text.applyOrigin();
    text.layer = layers::Top;

    // Half the mark at full size, the chip or the number, whichever is larger.
    const sf::FloatRect number = text.text.getLocalBounds();
    const sf::Vector2f half{std::max(entity.localSize().x, number.width) / 2.f,
                            std::max(entity.localSize().y, number.height) / 2.f};
    // A mark larger than the view is centred on it. Otherwise its centre is kept at least `half`
    // from each edge: x 10 with half 40 is drawn at 40.
    auto inside = [](float at, float half, float view) {
        return half * 2.f >= view ? view / 2.f : std::clamp(at, half, view - half);
    };
    shownAt = {inside(position.x, half.x, PointerInput::ViewWidth),
               inside(position.y, half.y, PointerInput::ViewHeight)};
    entity.sprite.setPosition(shownAt);
    text.text.setPosition(shownAt);
}

bool scoreParticle::update(float dt) {
    remaining -= dt;
    const float shown = remaining / lifetime;  // 1 when spawned, 0 when gone
    // The mark grows from scale 0 at spawn to scale 1 at expiry.
    const sf::Vector2f growth{1.f - shown, 1.f - shown};
    // Opacity stays 255 until only a quarter of the life is left. With Lifetime 3 it fades over
    // the last 0.75 s, and at 0.375 s left it is about 127.
    const sf::Uint8 opacity = channel(255.f * std::min(1.f, shown / FadeShare));
    entity.sprite.setScale(growth);
    entity.sprite.setColor({255, 255, 255, opacity});
    entity.sprite.setPosition(shownAt);
    text.text.setScale(growth);
    text.text.setFillColor({255, 255, 255, opacity});
    text.text.setOutlineColor({kMarkNumberEdge.r, kMarkNumberEdge.g, kMarkNumberEdge.b, opacity});
    text.text.setPosition(shownAt);
    return remaining < 0.f;
}

void scoreParticle::draw(DrawLayers& layers) {
    // The chip is pushed before the number on the same layer, so the number is drawn over it.
    layers.push(entity);
    layers.push(text);
}

// Only a reference to the font is kept, so the font must outlive the system and every score mark
// it creates.
ParticleSystem::ParticleSystem(const sf::Font& font)
    : splashTexture(assets::SplashSheet), featherTexture(assets::FeatherPicture),
      plusTexture(assets::PlusPoint), minusTexture(assets::MinusPoint), font(font) {}

ParticleSystem::~ParticleSystem() = default;

void ParticleSystem::update(float dt) {
    // One pass: survivors slide down over the expired ones, keeping their order.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particleList.size(); ++i) {
        if (particleList[i]->update(dt)) continue;
        // Example: with [A expired, B, C], B moves to slot 0 and C to slot 1, then everything from
        // slot 2 on is erased. Nothing is moved while no particle has expired.
        if (kept != i) particleList[kept] = std::move(particleList[i]);
        ++kept;
    }
    particleList.erase(particleList.begin() + static_cast<std::ptrdiff_t>(kept), particleList.end());
}

void ParticleSystem::draw(DrawLayers& layers) {
    for (const auto& p : particleList) p->draw(layers);
}

void ParticleSystem::spawnSplash(float x, float y, float vx, float vy) {
    particleList.push_back(std::make_unique<splashParticle>(splashTexture, sf::Vector2f{x, y},
                                                            sf::Vector2f{vx, vy}, sf::Vector2f{1.f, 1.f}));
}

void ParticleSystem::spawnFeather(bool tinted, float x, float y) {
    const float speed = randomStep(200, 100.f) - 1.f;
    // fmod keeps the angle below 360. The feather constructor multiplies the resulting unit-scaled
    // direction by the burst speed.
    const float angle = std::fmod(randomStep(3600, 10.f), 360.f);
    sf::Vector2f direction{speed, 0.f};
    rotateVector(direction, angle);
    particleList.push_back(
        std::make_unique<feather>(featherTexture, tinted, sf::Vector2f{x, y}, direction, kFeatherScale));
}

void ParticleSystem::spawnScore(float amount, float x, float y) {
    // The amount is floored before the sign check: 2.7 shows 2, -0.5 shows -1 with the minus
    // picture, and 0.9 shows nothing.
    const double floored = std::floor(static_cast<double>(amount));
    if (std::isnan(floored)) return;
    // Out-of-range amounts show the largest mark an int can hold.
    const int whole = static_cast<int>(std::clamp(floored, static_cast<double>(INT_MIN),
                                                  static_cast<double>(INT_MAX)));
    if (whole == 0) return;
    const TextureHandle& picture = whole > 0 ? plusTexture : minusTexture;
    particleList.push_back(std::make_unique<scoreParticle>(picture, font, whole, sf::Vector2f{x, y}));
}
