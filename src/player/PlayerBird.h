// SPDX-License-Identifier: MIT
#pragma once

#include "kit/Animation.h"
#include "kit/Entity.h"
#include "loading/TextureHandle.h"
#include "player/NeckBand.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>

class DrawLayers;
class HitBoxRegistry;
class ParticleSystem;
class PointerInput;
class SoundBank;
struct HitBox;

enum class PlayerState { Idle, Aiming, Striking, Returning };

// One round piece of the neck and its place along the neck in the two shapes
// the neck blends between, in units of the neck's length.
struct NeckSegment {
    SpriteEntity entity;
    sf::Vector2f sShape;
    sf::Vector2f archShape;
    sf::Vector2f offset;  // from the body
};

// The player's pelikorn: a fixed body, a ten-piece neck and a head that works
// like a slingshot. Press and drag to pull the head, let go to strike the
// other way; the beak catches for the one update in which a strike ends.
class PlayerBird {
public:
    static constexpr int NeckSegmentCount = 10;
    static constexpr int HeadFrameWidth = 214;
    static constexpr int HeadFrameHeight = 143;
    static constexpr int HeadFrameCount = 6;
    // Head frames.
    static constexpr int RestFrame = 0;
    static constexpr int AimFrame = 1;
    static constexpr int StrikeFrame = 2;
    static constexpr int EdgeFrame = 4;
    static constexpr float HeadScale = 0.5f;
    // The strike stops on these lines.
    static constexpr float RightEdge = 1240.f;
    static constexpr float BottomEdge = 680.f;
    static constexpr float CancelPull = 15.f;  // a pull this short or shorter cancels

    PlayerBird(SoundBank& sounds, HitBoxRegistry& hitBoxes, PointerInput& input,
               ParticleSystem& particles);
    PlayerBird(const PlayerBird&) = delete;
    PlayerBird& operator=(const PlayerBird&) = delete;

    // tapped: a new press began in this update.
    void update(float dt, bool tapped);
    void draw(DrawLayers& layers);
    void reset();

    // Read (and carrying written) by the items.
    const float strikeDuration = 0.3f;
    const float strikeFactor = 3.f;
    const float carryStrikeFactor = 1.2f;
    const float maxPull = 200.f;
    const sf::Vector2f bodyPosition{980.f, 515.f};
    const sf::Vector2f restPosition = bodyPosition + sf::Vector2f{-19.f, -165.f};

    float stateTime = 0.f;
    float headAngle = 0.f;
    float pullLength = 0.f;
    bool carrying = false;
    bool splashed = false;
    sf::Vector2f pressPoint;
    sf::Vector2f headPosition = restPosition;
    sf::Vector2f targetPosition = restPosition;
    sf::Vector2f pull;
    PlayerState state = PlayerState::Idle;
    HitBox& catchBox;

    TextureHandle bodyTexture;
    TextureHandle headTexture;
    TextureHandle crosshairTexture;
    TextureHandle arrowTexture;
    TextureHandle neckTexture;
    SpriteEntity body;
    SpriteEntity head;
    SpriteEntity crosshair;
    SpriteEntity arrow;
    std::array<NeckSegment, NeckSegmentCount> neckSegments;
    NeckBand neckBand;
    NeckBand::Curve neckCurve;  // body end first: the segments' curve
    NeckBand::Curve bandCurve;  // the band's: the same, or folded out beside a head near the root
    Animation headAnimation;

private:
    void updateIdle(bool tapped);
    void updateAiming();
    void updateStriking();
    void updateReturning(float dt);
    void updatePose(float dt);
    float neckArchWeight() const;
    // The neck the player sees: the band along the neck's curve, folded out
    // beside a head near the root.
    void layNeckBand();
    void foldBandBesideTheHead(sf::Vector2f headEnd);
    void showHeadFrame(int frame, float framesPerSecond);
    void backToRest();
    float pullLimit() const;

    SoundBank& sounds;
    PointerInput& input;
    ParticleSystem& particles;
    // The body's pixels, so the neck's band can join it at the root.
    sf::Image bodyShape;
    NeckBand::Body bodyJoin;
};
