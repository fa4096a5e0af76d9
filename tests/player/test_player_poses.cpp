// Renders the play field with the bird at rest, aiming and striking into
// PNGs beside the Assets folder (pose_*.png), for a look at the art in place,
// and checks that the catch box sits on the drawn beak.
#include "support/PlayFieldStudio.h"
#include "player/PlayerBird.h"

#include "app/Game.h"
#include "kit/DrawLayers.h"
#include "kit/HitBox.h"
#include "support/ScriptedPointer.h"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// The real game drawing into an off-screen picture of the whole view.
struct PoseStudio : PlayFieldStudio {
    PoseStudio() : PlayFieldStudio("poses") {
        frames(2);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            game->update(1.f / 60);
            game->draw();
            layers->flush();
        }
    }
};

sf::Uint8 alphaAt(const sf::Image& image, sf::Vector2f p) {
    return image.getPixel(static_cast<unsigned>(p.x), static_cast<unsigned>(p.y)).a;
}

TEST(PlayerBirdPoses, RestAimingAndStrikingRenderWithTheCatchBoxOnTheBeak) {
    PoseStudio studio;
    PlayerBird& bird = studio.game->player();
    if (!bird.headTexture.usable() || !bird.neckTexture.usable()) GTEST_SKIP() << "needs the bird's pictures";

    const struct {
        const char* name;
        sf::Vector2f drag;  // from the press at (600, 400); none for the rest pose
        int strikeFrames;   // frames after the release; -1 keeps aiming
    } poses[] = {
        {"rest", {0, 0}, -1},         {"aim_left", {120, 60}, -1}, {"aim_right", {-150, 0}, -1},
        {"strike_left", {120, 60}, 12}, {"strike_down", {40, -120}, 14},
    };
    for (const auto& pose : poses) {
        studio.pointer.left = false;
        studio.game->startNewGame();
        studio.frames(2);
        if (pose.drag != sf::Vector2f(0, 0)) {
            studio.pointer.moveTo(600, 400);
            studio.pointer.left = true;
            studio.frames(1);
            studio.pointer.moveTo(600 + pose.drag.x, 400 + pose.drag.y);
            studio.frames(3);
            if (pose.strikeFrames >= 0) {
                studio.pointer.left = false;
                studio.frames(pose.strikeFrames);
            }
        }
        studio.render().saveToFile(std::string("pose_") + pose.name + ".png");

        const sf::Image head = studio.renderParts({&bird.head});
        EXPECT_GT(alphaAt(head, bird.catchBox.position), 0) << pose.name << ": the catch point is on the beak";
        EXPECT_GT(alphaAt(head, bird.headPosition), 0) << pose.name << ": the pivot is inside the head";
        const sf::Image neck = studio.renderParts({&bird.neckSegments.front().entity, &bird.body});
        EXPECT_GT(alphaAt(neck, bird.bodyPosition), 0) << pose.name << ": the neck leaves the body";
    }
}

}  // namespace
