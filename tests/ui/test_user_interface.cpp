// SPDX-License-Identifier: MIT
#include "app/Game.h"
#include "audio/SoundBank.h"
#include "colony/Colony.h"
#include "effects/ParticleSystem.h"
#include "kit/DrawLayers.h"
#include "support/ScopedAssetFolder.h"
#include "support/TestGame.h"
#include "ui/NumberText.h"
#include "loading/AssetPath.h"
#include "ui/UserInterface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using Drawables = std::vector<const sf::Drawable*>;

// Returns the text entity's string as ANSI text, so the checks below can compare what a text shows
// with plain C strings.
std::string shown(const TextEntity& entity) { return entity.text.getString().toAnsiString(); }

// ---------------------------------------------------------------- layout

TEST(UserInterfaceLayout, ButtonsSitAtTheirPlacesOnTheirLayersWithTheirPictures) {
    // Built with the real assets; the assertion on the cell size below stops the test if a picture
    // fails to load.
    TestGame t;
    UserInterface& ui = t.game->ui();
    using P = UserInterface::Picture;
    // One row per button: the expected centre position, draw layer and picture. The hit checks
    // below treat the position as the centre of the button's cell.
    const struct {
        const Button* button;
        float x, y;
        int layer;
        P picture;
    } table[] = {
        {ui.menuButton.get(), 1200, 75, 296, P::MenuPicture},
        {ui.muteButton.get(), 1070, 75, 296, P::MuteOnPicture},
        {ui.playButton.get(), 628, 490, 1, P::PlayPicture},
        {ui.instructionsButton.get(), 650, 550, 1, P::InstructionsPicture},
        {ui.creditsButton.get(), 625, 605, 1, P::CreditsPicture},
        {ui.quitButton.get(), 626, 670, 1, P::QuitPicture},
        {ui.resumeButton.get(), 628, 331, 299, P::PauseRowPicture},
        {ui.restartButton.get(), 628, 361, 299, P::PauseRowPicture},
        {ui.optionsButton.get(), 628, 391, 299, P::PauseRowPicture},
        {ui.quitToMenuButton.get(), 628, 421, 299, P::PauseRowPicture},
        {ui.menuYesButton.get(), 580, 375, 300, P::YesPicture},
        {ui.menuNoButton.get(), 687, 375, 300, P::NoPicture},
        {ui.exitYesButton.get(), 580, 620, 300, P::YesPicture},
        {ui.exitNoButton.get(), 687, 620, 300, P::NoPicture},
        {ui.doneButton.get(), 620, 440, 300, P::DonePicture},
        {ui.musicUpButton.get(), 748, 323, 300, P::PlusPicture},
        {ui.musicDownButton.get(), 667, 323, 300, P::MinusPicture},
        {ui.soundUpButton.get(), 748, 378, 300, P::PlusPicture},
        {ui.soundDownButton.get(), 667, 378, 300, P::MinusPicture},
        {ui.backButton.get(), 100, 600, 300, P::BackPicture},
        {ui.nextPageButton.get(), 1225, 665, 300, P::PagePicture},
        {ui.previousPageButton.get(), 50, 665, 300, P::PagePicture},
    };
    for (const auto& row : table) {
        const Button& b = *row.button;
        // The cell is half the picture's size in each axis, by integer division of the unsigned
        // size; for example, a 101 by 41 picture gives a 50 by 20 cell. A missing picture gives a
        // zero cell.
        const sf::Vector2f cell = ui.picture(row.picture).get()
                                      ? sf::Vector2f(ui.picture(row.picture).get()->getSize() / 2u)
                                      : sf::Vector2f();
        // The rows carry no names, so the position identifies the failing button.
        SCOPED_TRACE(testing::Message() << "button at " << row.x << ", " << row.y);
        EXPECT_EQ(b.entity.getPosition(), sf::Vector2f(row.x, row.y));
        EXPECT_EQ(b.entity.layer, row.layer);
        EXPECT_EQ(b.entity.sprite.getTexture(), ui.picture(row.picture).get());
        // A zero cell would put both corner probes on the centre and make them contradict each
        // other, so the test stops here instead of reporting confusing failures.
        ASSERT_GT(cell.x * cell.y, 0.f) << "the real picture is loaded";
        EXPECT_EQ(b.entity.localSize(), cell);
        // The cell's top-left corner hits; the corner past its far edges does not.
        t.pointer.moveTo(row.x - cell.x / 2, row.y - cell.y / 2);
        EXPECT_TRUE(b.containsPointer());
        t.pointer.moveTo(row.x + cell.x / 2, row.y + cell.y / 2);
        EXPECT_FALSE(b.containsPointer());
    }
    // Both page buttons use the same picture, and the previous-page button shows it flipped by a
    // negative x scale. Its row above still passes the same corner probes as the unflipped one.
    EXPECT_EQ(ui.previousPageButton->entity.getScale(), sf::Vector2f(-1, 1)) << "mirrored";
    EXPECT_EQ(ui.nextPageButton->entity.getScale(), sf::Vector2f(1, 1));
}

// A freshly loaded game has the HUD and every overlay flag off, and the year sign parked off
// screen until a year ends.
TEST(UserInterfaceLayout, LoadLeavesTheHudOffAndTheYearSignOutOfView) {
    TestGame t;
    const UserInterface& ui = t.game->ui();
    EXPECT_FALSE(ui.hudActive);
    // The flag values are copied into the list when the loop starts, so this reads them only once.
    for (bool flag : {ui.mainMenuActive, ui.tutorialActive, ui.creditsActive, ui.optionsActive,
                      ui.pauseMenuActive, ui.confirmQuitToMenuActive, ui.confirmExitActive,
                      ui.yearSignIn})
        EXPECT_FALSE(flag);
    EXPECT_EQ(ui.yearSign.getPosition(), sf::Vector2f(-200, -200));
    // The year sign's origin is its centre, so the positions set for it later are centre
    // positions.
    EXPECT_EQ(ui.yearSign.sprite.getOrigin(), ui.yearSign.localSize() / 2.f);
    EXPECT_EQ(ui.tapPrompt.getPosition(), sf::Vector2f(640, 690));
    EXPECT_EQ(ui.tapPrompt.getScale(), sf::Vector2f(0.8f, 0.8f));
    EXPECT_EQ(ui.gameOverBoard.getPosition(), sf::Vector2f(640, 360));
    // The three mistake marks sit 80 apart at x 100, 180 and 260 with a top-left origin. They
    // start white, which means not yet darkened.
    for (int i = 0; i < 3; ++i) {
        const SpriteEntity& mark = ui.mistakeMarks[static_cast<std::size_t>(i)];
        EXPECT_EQ(mark.getPosition(), sf::Vector2f(100.f + 80.f * i, 650.f));
        EXPECT_EQ(mark.sprite.getOrigin(), sf::Vector2f(0, 0));
        EXPECT_EQ(mark.sprite.getColor(), sf::Color::White);
    }
}

// A touch screen is tapped and a mouse clicked: each program's prompt says
// the gesture its player makes.
TEST(UserInterfaceLayout, ThePromptSaysTapOnATouchScreenAndClickWithAMouse) {
    // Each row holds a pointer model, the picture its prompt must show and the picture it must not
    // show.
    const struct {
        PointerModel model;
        const char* picture;
        const char* other;
    } programs[] = {
        {PointerModel::Tap, "Buttons/taptoProceedButton.png", "Buttons/clicktoProceedButton.png"},
        {PointerModel::Mouse, "Buttons/clicktoProceedButton.png", "Buttons/taptoProceedButton.png"},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.picture);
        // A separate game per model, so the interface loads the prompt picture that belongs to
        // that model.
        TestGame t(program.model);
        const sf::Texture* shown = t.game->ui().tapPrompt.sprite.getTexture();
        ASSERT_TRUE(shown != nullptr && shown->getSize().x > 0) << "the prompt's picture is loaded";
        // The texture is copied back into an image so its pixels can be compared with the file on
        // disk.
        const sf::Image pixels = shown->copyToImage();
        sf::Image wanted, other;
        ASSERT_TRUE(wanted.loadFromFile(assetPath(program.picture)));
        ASSERT_TRUE(other.loadFromFile(assetPath(program.other)));
        // Sizes are compared first, so std::equal never reads past the end of the smaller buffer;
        // each pixel is then compared as four RGBA bytes.
        auto same = [](const sf::Image& a, const sf::Image& b) {
            return a.getSize() == b.getSize() &&
                   std::equal(a.getPixelsPtr(), a.getPixelsPtr() + a.getSize().x * a.getSize().y * 4,
                              b.getPixelsPtr());
        };
        EXPECT_TRUE(same(pixels, wanted));
        // This fails if the two prompt files were identical, which would make the positive check
        // prove nothing.
        EXPECT_FALSE(same(pixels, other));
    }
}

// ---------------------------------------------------------------- drawing

// What UserInterface::draw queues in each state, in push order.
Drawables expectedInterface(UserInterface& ui, int state, bool promptShown) {
    // Each helper maps an entity to the exact drawable it queues: the sprite for sprite entities
    // and buttons, the text for text entities.
    auto sprite = [](const SpriteEntity& e) -> const sf::Drawable* { return &e.sprite; };
    auto button = [](const std::unique_ptr<Button>& b) -> const sf::Drawable* {
        return &b->entity.sprite;
    };
    auto text = [](const TextEntity& e) -> const sf::Drawable* { return &e.text; };
    // The HUD group: the score, the egg count and the three mistake marks. Playing, YearCompleted,
    // Options, Paused and ConfirmQuitToMenu all add it.
    const Drawables hud = {text(ui.scoreText), text(ui.eggCountText), sprite(ui.mistakeMarks[0]),
                           sprite(ui.mistakeMarks[1]), sprite(ui.mistakeMarks[2])};
    Drawables list;
    auto add = [&list](const Drawables& more) { list.insert(list.end(), more.begin(), more.end()); };
    // A state with no case, such as GameState::Count, gives an empty list; the drawing test relies
    // on this to expect nothing queued.
    switch (state) {
        case GameState::Title: add({sprite(ui.tapPrompt)}); break;
        case GameState::Playing:
        case GameState::YearCompleted:
            add({button(ui.menuButton), button(ui.muteButton)});
            add(hud);
            add({sprite(ui.yearSign)});
            break;
        case GameState::GameOver:
            // The game-over prompt depends on the caller's flag. The drawing test sets it only
            // when the game-over timer is past 3 s: 3.0 gives no prompt and 3.01 shows one.
            if (promptShown) add({sprite(ui.tapPrompt)});
            add({sprite(ui.gameOverBoard), text(ui.adultCountText), text(ui.gameOverScoreText),
                 text(ui.gameOverYearsText)});
            break;
        case GameState::MainMenu:
            add({button(ui.playButton), button(ui.instructionsButton), button(ui.creditsButton),
                 button(ui.quitButton)});
            break;
        case GameState::Tutorial:
            add({button(ui.nextPageButton), button(ui.previousPageButton)});
            break;
        case GameState::Credits: add({button(ui.backButton)}); break;
        // The options screen keeps the HUD and the year sign under its own buttons and volume
        // texts, while Paused and ConfirmQuitToMenu add the HUD without the year sign.
        case GameState::Options:
            add({button(ui.doneButton), button(ui.musicUpButton), button(ui.soundUpButton),
                 button(ui.musicDownButton), button(ui.soundDownButton), text(ui.musicVolumeText),
                 text(ui.soundVolumeText)});
            add(hud);
            add({sprite(ui.yearSign)});
            break;
        case GameState::Paused:
            add({button(ui.resumeButton), button(ui.restartButton), button(ui.optionsButton),
                 button(ui.quitToMenuButton)});
            add(hud);
            break;
        case GameState::ConfirmQuitToMenu:
            add({button(ui.menuYesButton), button(ui.menuNoButton)});
            add(hud);
            break;
        case GameState::ConfirmExit:
            add({button(ui.exitYesButton), button(ui.exitNoButton)});
            break;
    }
    return list;
}

// Checks the order of the queue within each layer; the expected list is grouped by layer because
// drawables on different layers are queued separately.
TEST(UserInterfaceDraw, EachStateQueuesItsListInOrder) {
    TestGame t;
    UserInterface& ui = t.game->ui();
    // Layer of every drawable the interface owns, to group the expected list.
    std::map<const sf::Drawable*, int> layers;
    // Seeds a key with -1 for every drawable that any state can expect, with and without the
    // prompt, so that layers.at below never throws on an expected drawable.
    for (int state = 0; state < GameState::Count; ++state)
        for (bool prompt : {false, true})
            for (const sf::Drawable* d : expectedInterface(ui, state, prompt)) layers[d] = -1;
    // Only existing keys are updated, so the map never gains drawables that no state expects.
    auto note = [&layers](const sf::Drawable* d, int layer) {
        if (layers.count(d)) layers[d] = layer;
    };
    // The sprite entities, texts and buttons are noted separately because each keeps its layer on
    // a different member.
    for (const SpriteEntity* e : {&ui.tapPrompt, &ui.yearSign, &ui.gameOverBoard,
                                  &ui.mistakeMarks[0], &ui.mistakeMarks[1], &ui.mistakeMarks[2]})
        note(&e->sprite, e->layer);
    for (const TextEntity* e : {&ui.scoreText, &ui.eggCountText, &ui.adultCountText,
                                &ui.gameOverScoreText, &ui.gameOverYearsText, &ui.musicVolumeText,
                                &ui.soundVolumeText})
        note(&e->text, e->layer);
    for (const Button* b : ui.allButtons())
        note(&b->entity.sprite, b->entity.layer);

    // Only the game-over rows use the timer, on either side of the 3 s prompt threshold; the last
    // row uses a state with no case and expects an empty queue.
    const struct {
        int state;
        float gameOverTime;
        bool prompt;
    } cases[] = {{GameState::Title, 0, false},    {GameState::Playing, 0, false},
                 {GameState::YearCompleted, 0, false}, {GameState::GameOver, 3.f, false},
                 {GameState::GameOver, 3.01f, true}, {GameState::MainMenu, 0, false},
                 {GameState::Tutorial, 0, false}, {GameState::Credits, 0, false},
                 {GameState::Options, 0, false},  {GameState::Paused, 0, false},
                 {GameState::ConfirmQuitToMenu, 0, false}, {GameState::ConfirmExit, 0, false},
                 {GameState::Count, 0, false}};
    // For each case, draws only the interface and compares each layer's queue with the expected
    // list filtered to that layer, keeping push order.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.gameOverTime << " s");
        t.game->state = c.state;
        t.game->gameOverTimer = c.gameOverTime;
        ui.draw(t.layers);
        const Drawables expected = expectedInterface(ui, c.state, c.prompt);
        std::size_t matched = 0;
        for (int layer = 0; layer < DrawLayers::LayerCount; ++layer) {
            Drawables onLayer;
            for (const sf::Drawable* d : expected)
                if (layers.at(d) == layer) onLayer.push_back(d);
            EXPECT_EQ(t.layers.queued(layer), onLayer) << "layer " << layer;
            matched += onLayer.size();
        }
        // A drawable left at -1 would match no layer and be dropped, so this catches an expected
        // drawable whose layer was never noted.
        EXPECT_EQ(matched, expected.size());
        // This compares the total queued with the expected count, across every layer together.
        EXPECT_EQ(t.layers.queuedCount(), expected.size());
        // Empties the queues so the next case starts from nothing.
        t.layers.flush();
    }
}

// Looks only at the picture's own layer, so this tells whether that picture's sprite was queued
// where it belongs.
bool queues(const TestGame& t, const ScreenPicture& picture) {
    const auto& layer = t.layers.queued(picture.entity.layer);
    return std::find(layer.begin(), layer.end(), &picture.entity.sprite) != layer.end();
}

// Each case lists the screen pictures that must be queued, and every other picture in the full
// list must not be. The Options row without the options flag shows that the flag, not the state,
// brings in the options picture and the veil.
TEST(UserInterfaceDraw, EachScreenQueuesItsPicturesUnderItsInterface) {
    TestGame t;
    Game& g = *t.game;
    UserInterface& ui = g.ui();
    enum Flag { None, Tutorial, Pause, QuitDialog, Options };
    const struct {
        int state;
        Flag flag;
        int page;
        std::vector<const ScreenPicture*> shown;
    } cases[] = {
        {GameState::Title, None, 1, {&g.title, &g.logo}},
        {GameState::MainMenu, None, 1, {&g.title}},
        {GameState::ConfirmExit, None, 1, {&g.yesNoDialog, &g.title}},
        {GameState::Credits, None, 1, {&g.credits}},
        {GameState::GameOver, None, 1, {&g.gameOverScreen}},
        {GameState::Tutorial, Tutorial, 3, {&g.tutorialPages[2]}},
        {GameState::Tutorial, Tutorial, 6, {}},
        {GameState::Playing, None, 1, {&g.scoreBoard, &g.eggCounter}},
        {GameState::YearCompleted, None, 1, {&g.scoreBoard, &g.eggCounter}},
        {GameState::Options, Options, 1, {&g.options, &g.veil, &g.scoreBoard, &g.eggCounter}},
        {GameState::Options, None, 1, {&g.scoreBoard, &g.eggCounter}},
        {GameState::Paused, Pause, 1, {&g.pauseMenu, &g.veil, &g.scoreBoard, &g.eggCounter}},
        {GameState::ConfirmQuitToMenu, QuitDialog, 1,
         {&g.yesNoDialog, &g.pauseMenu, &g.veil, &g.scoreBoard, &g.eggCounter}},
    };
    // The tutorial pages are appended below, so no page is queued by mistake in another case.
    std::vector<const ScreenPicture*> all = {&g.title,       &g.logo,        &g.gameOverScreen,
                                             &g.eggCounter,  &g.yesNoDialog, &g.pauseMenu,
                                             &g.credits,     &g.options,     &g.scoreBoard,
                                             &g.veil};
    for (const ScreenPicture& page : g.tutorialPages) all.push_back(&page);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " flag " << c.flag);
        // Each case sets all four flags, so a flag left on by an earlier case cannot leak into
        // this one.
        ui.tutorialActive = c.flag == Tutorial;
        ui.pauseMenuActive = c.flag == Pause;
        ui.confirmQuitToMenuActive = c.flag == QuitDialog;
        ui.optionsActive = c.flag == Options;
        g.state = c.state;
        g.tutorialPage = c.page;
        // Draws the whole game, pictures and interface together, so the order of the pictures
        // relative to the interface on a shared layer can be checked.
        g.draw();
        for (const ScreenPicture* picture : all) {
            const bool expected =
                std::find(c.shown.begin(), c.shown.end(), picture) != c.shown.end();
            EXPECT_EQ(queues(t, *picture), expected) << "picture on layer " << picture->entity.layer;
        }
        // The egg counter lies over the marks on their shared layer.
        if (queues(t, g.eggCounter)) {
            // Layer 296 also holds the menu and mute buttons and the mistake marks; the egg
            // counter must be the last thing pushed there, after mark 2.
            const auto& layer = t.layers.queued(296);
            EXPECT_EQ(layer.back(), &g.eggCounter.entity.sprite);
            EXPECT_NE(std::find(layer.begin(), layer.end(), &ui.mistakeMarks[2].sprite), layer.end());
        }
        t.layers.flush();
    }
}

// ---------------------------------------------------------------- year sign

class YearSignTest : public ::testing::Test {
protected:
    TestGame t;
    UserInterface& ui = t.game->ui();
    // The distance the sign moves in one update, at 500 units per second.
    static constexpr float Step = 500.f * kFrameTime;

    float signX() const { return ui.yearSign.getPosition().x; }
};

// Counts the updates that actually move the sign to check how many steps the slide takes.
TEST_F(YearSignTest, SlidesInStopsAtTheFirstPlaceFromItsRestOnAndLeavesAfterTheTap) {
    ui.yearSignX = UserInterface::YearSignEntryX;
    ui.yearSignIn = true;
    float previous = signX();
    int moves = 0;
    for (int i = 0; i < 300; ++i) {
        ui.update(kFrameTime);
        if (signX() != previous) ++moves;
        previous = signX();
    }
    EXPECT_EQ(ui.yearSign.getPosition().y, 250.f);
    EXPECT_GE(signX(), 650.f);
    EXPECT_LT(signX(), 650.f + Step);
    EXPECT_EQ(ui.yearSignX, 650.f);
    // The sign needs ceil(1150 / Step) moving updates to reach 650, so it enters 1150 units to the
    // left of its stop. It halts at the first x of at least 650, while yearSignX is set to exactly
    // 650.
    EXPECT_EQ(moves, static_cast<int>(std::ceil(1150.f / Step)));

    ui.yearSignIn = false;  // the tap
    ui.update(kFrameTime);
    // The next step starts from yearSignX (650), not from the overshooting drawn x, so the first
    // move lands on exactly 650 + Step.
    EXPECT_FLOAT_EQ(signX(), 650.f + Step) << "leaves from its resting x";
    for (int i = 0; i < 300; ++i) ui.update(kFrameTime);
    EXPECT_GE(signX(), 1600.f);
    EXPECT_LT(signX(), 1600.f + Step);
    // Leaving ends the same way: the drawn x stops within one step past 1600, and yearSignX is set
    // to exactly 1600.
    EXPECT_EQ(ui.yearSignX, 1600.f);
}

// After 30 updates the sign must still be short of 650. Clearing yearSignIn then makes it move on
// every update until it is out of view, and one more update leaves it still.
TEST_F(YearSignTest, ATapBeforeItArrivesSendsItStraightOnOutOfView) {
    ui.yearSignX = UserInterface::YearSignEntryX;
    ui.yearSignIn = true;
    for (int i = 0; i < 30; ++i) ui.update(kFrameTime);
    ASSERT_LT(signX(), 650.f);
    ui.yearSignIn = false;
    float previous = signX();
    while (signX() < 1600.f) {
        ui.update(kFrameTime);
        ASSERT_GT(signX(), previous) << "it never stops before it is out of view";
        previous = signX();
    }
    ui.update(kFrameTime);
    EXPECT_EQ(signX(), previous);
}

// Whole game frames on the title run the interface's update, yet the sign keeps its parked
// position until yearSignX is given a place on screen.
TEST_F(YearSignTest, StaysParkedBeforeTheFirstYearAndResetKeepsItsSprite) {
    for (int i = 0; i < 60; ++i) t.frame();  // the title updates the interface
    EXPECT_EQ(ui.yearSign.getPosition(), sf::Vector2f(-200, -200));

    ui.yearSignX = UserInterface::YearSignEntryX;
    t.frame();  // the title's step runs the interface's update
    // One frame moves the sign one step from the entry x even though yearSignIn is off.
    EXPECT_FLOAT_EQ(signX(), UserInterface::YearSignEntryX + Step);
    const sf::Vector2f before = ui.yearSign.getPosition();
    ui.yearSignY = 400.f;
    // reset puts yearSignX back at 1600 and yearSignY at 250 but leaves the sprite where it was
    // drawn.
    ui.reset();
    EXPECT_EQ(ui.yearSignX, 1600.f);
    EXPECT_EQ(ui.yearSignY, 250.f);
    EXPECT_EQ(ui.yearSign.getPosition(), before);
}

// ---------------------------------------------------------------- points

TEST(UserInterfacePoints, AddPointsScalesClampsAndCountsMistakes) {
    TestGame t;
    UserInterface& ui = t.game->ui();
    // The award is scaled by (years / 10 + 1). For example, 2 years turns 100 into 120, and 5
    // years turns 100 into 150 on top of 10, giving 160. The score is floored at 0 and mistakes
    // stop at 3.
    const struct {
        int years;
        float startScore;
        int startMistakes;
        float amount;
        bool countsAsMistake;
        float score;
        int mistakes;
    } cases[] = {
        {0, 0, 0, 100, false, 100, 0},
        {2, 0, 0, 100, false, 120, 0},
        {2, 0, 0, 500, false, 600, 0},
        {5, 10, 0, 100, true, 160, 0},   // a positive award never counts a mistake
        {0, 200, 0, -500, true, 0, 1},   // floored at 0, one mistake
        {0, 200, 0, -50, false, 150, 0},
        {2, 1000, 1, -500, true, 400, 2},
        {0, 100, 3, -500, true, 0, 3},   // kept at 3
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " after " << c.years << " years");
        t.game->yearsPassed = c.years;
        ui.score = c.startScore;
        ui.mistakes = c.startMistakes;
        // Each call must add exactly one particle, the score mark, so the newest particle is the
        // one checked.
        const std::size_t marksBefore = t.game->particles().liveCount();
        ui.addPoints(c.amount, c.countsAsMistake, 95.f, 595.f);
        EXPECT_FLOAT_EQ(ui.score, c.score);
        EXPECT_EQ(ui.mistakes, c.mistakes);
        ASSERT_EQ(t.game->particles().liveCount(), marksBefore + 1) << "a score mark";
        const auto* mark =
            dynamic_cast<const scoreParticle*>(t.game->particles().particles().back().get());
        ASSERT_NE(mark, nullptr);
        // The mark shows the scaled amount, not the change in score. After 0 years, -500 from a
        // score of 200 shows "-500" while the score only drops to 0.
        EXPECT_EQ(shown(mark->text), formatNumber((c.years / 10.f + 1) * c.amount));
        EXPECT_EQ(mark->position, sf::Vector2f(95, 595));
    }
}

// Starts with a large score so the penalties never hit the floor.
TEST(UserInterfacePoints, MarksDarkenFromTheLeftOnePerMistakeAndResetClearsThem) {
    TestGame t;
    UserInterface& ui = t.game->ui();
    ui.score = 5000.f;
    for (int award = 1; award <= 4; ++award) {
        ui.addPoints(-100.f, true, 0.f, 0.f);
        // The fourth penalty still darkens only three marks, since mistakes stop at 3.
        const int dark = std::min(award, 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ui.mistakeMarks[static_cast<std::size_t>(i)].sprite.getColor(),
                      i < dark ? sf::Color(30, 30, 30) : sf::Color::White)
                << "mark " << i << " after " << award << " mistakes";
    }
    // Turned on here to show that starting a new game closes the options.
    ui.optionsActive = true;
    t.game->startNewGame();
    EXPECT_EQ(ui.mistakes, 0);
    EXPECT_EQ(ui.score, 0.f);
    EXPECT_TRUE(ui.hudActive);
    EXPECT_FALSE(ui.optionsActive);
    for (const SpriteEntity& mark : ui.mistakeMarks) EXPECT_EQ(mark.sprite.getColor(), sf::Color::White);
}

// ---------------------------------------------------------------- texts

TEST(NumberText, FormatsLikePercentLg) {
    const struct {
        long double value;
        const char* text;
    } cases[] = {{0, "0"},          {50, "50"},           {12.5, "12.5"},
                 {120.9L, "120.9"}, {-500, "-500"},       {999999, "999999"},
                 {1e6, "1e+06"},    {1234567, "1.23457e+06"}, {2.5e7, "2.5e+07"}};
    for (const auto& c : cases) EXPECT_EQ(formatNumber(c.value), c.text);
}

// The HUD rounds the score to a whole number (12.5 shows 13 and 120.4 shows 120), and the
// game-over board prints it exactly after "Score:" and two spaces. From 2.5e6 on, both switch to
// exponent form.
TEST(UserInterfaceTexts, TheHudShowsTheRoundedScoreTheBoardTheExactOne) {
    TestGame t;
    Game& g = *t.game;
    UserInterface& ui = g.ui();
    g.state = GameState::Playing;
    // The colony writes the egg count every update: a fourth egg makes it 4.
    g.colony().addEgg();
    const struct {
        float score;
        const char* hud;
        const char* board;
    } cases[] = {{12.5f, "13", "Score:  12.5"},
                 {120.4f, "120", "Score:  120.4"},
                 {0.f, "0", "Score:  0"},
                 {2500000.f, "2.5e+06", "Score:  2.5e+06"}};
    for (const auto& c : cases) {
        ui.score = c.score;
        // The state is set back each time, since the previous round left the game in GameOver.
        g.state = GameState::Playing;
        t.frame();
        EXPECT_TRUE(ui.hudActive) << "play turns the HUD on";
        EXPECT_EQ(shown(ui.scoreText), c.hud);
        EXPECT_EQ(shown(ui.eggCountText), "4");
        g.state = GameState::GameOver;
        t.frame();
        EXPECT_EQ(shown(ui.gameOverScoreText), c.board);
    }
}

// While the HUD is off, update leaves the HUD texts showing their last values. Turning the HUD
// back on picks up the current score and egg count on the next update.
TEST(UserInterfaceTexts, HudTextsFollowOnlyWhileTheHudIsOn) {
    TestGame t;
    UserInterface& ui = t.game->ui();
    ui.hudActive = true;
    ui.score = 40.f;
    ui.update(kFrameTime);
    ui.hudActive = false;
    ui.score = 90.f;
    ui.eggCount = 3;
    ui.update(kFrameTime);
    EXPECT_EQ(shown(ui.scoreText), "40");
    EXPECT_EQ(shown(ui.eggCountText), "0");
    ui.hudActive = true;
    ui.update(kFrameTime);
    EXPECT_EQ(shown(ui.scoreText), "90");
    EXPECT_EQ(shown(ui.eggCountText), "3");
}

// The board's texts are refreshed by draw alone, with no update call: adults at y 400, score at y
// 350 and years at y 450, all at x 500. The size of the years line is not checked.
TEST(UserInterfaceTexts, TheGameOverBoardShowsItsThreeLabelledLines) {
    TestGame t;
    Game& g = *t.game;
    UserInterface& ui = g.ui();
    g.state = GameState::GameOver;
    ui.adultCount = 7;
    ui.score = 1234.5f;
    g.yearsPassed = 3;
    ui.draw(t.layers);
    EXPECT_EQ(shown(ui.adultCountText), "Adult pelikornes:  7");
    EXPECT_EQ(shown(ui.gameOverScoreText), "Score:  1234.5");
    EXPECT_EQ(shown(ui.gameOverYearsText), "Years passed:  3");
    EXPECT_EQ(ui.adultCountText.text.getPosition(), sf::Vector2f(500, 400));
    EXPECT_EQ(ui.gameOverScoreText.text.getPosition(), sf::Vector2f(500, 350));
    EXPECT_EQ(ui.gameOverYearsText.text.getPosition(), sf::Vector2f(500, 450));
    for (const TextEntity* text : {&ui.adultCountText, &ui.gameOverScoreText, &ui.gameOverYearsText}) {
        EXPECT_EQ(text->text.getFillColor(), sf::Color(83, 77, 67));
        EXPECT_EQ(text->text.getFont(), &g.boldFont);
    }
    EXPECT_EQ(ui.adultCountText.text.getCharacterSize(), 23u);
    EXPECT_EQ(ui.gameOverScoreText.text.getCharacterSize(), 25u);
    t.layers.flush();

    // Later values show on the next frame.
    ui.adultCount = 8;
    g.yearsPassed = 4;
    ui.draw(t.layers);
    EXPECT_EQ(shown(ui.adultCountText), "Adult pelikornes:  8");
    EXPECT_EQ(shown(ui.gameOverYearsText), "Years passed:  4");
    t.layers.flush();
}

// The volume texts are refreshed by update while the options are open, formatted like any other
// number.
TEST(UserInterfaceTexts, TheOptionsShowBothVolumesWhileOpen) {
    TestGame t;
    UserInterface& ui = t.game->ui();
    SoundBank& sounds = t.game->sounds();
    ui.optionsActive = true;
    for (float volume : {0.f, 50.f, 100.f}) {
        sounds.setMusicVolume(volume);
        sounds.setSoundVolume(100.f - volume);
        ui.update(kFrameTime);
        EXPECT_EQ(shown(ui.musicVolumeText), formatNumber(volume));
        EXPECT_EQ(shown(ui.soundVolumeText), formatNumber(100.f - volume));
    }
    EXPECT_EQ(shown(ui.musicVolumeText), "100");
    EXPECT_EQ(shown(ui.soundVolumeText), "0");
    ui.optionsActive = false;
    sounds.setMusicVolume(50.f);
    ui.update(kFrameTime);
    // Once the options are closed, update leaves the volume texts at their last values.
    EXPECT_EQ(shown(ui.musicVolumeText), "100") << "closed options are not refreshed";
}

// ---------------------------------------------------------------- failures

TEST(UserInterfaceFailures, WithoutAssetsEverythingIsBlankAndNothingIsHit) {
    // With no assets to load, every picture and font is empty for the rest of this test.
    ScopedAssetFolder empty;
    TestGame t;
    Game& g = *t.game;
    UserInterface& ui = g.ui();
    ui.score = 1234.f;
    ui.eggCount = 6;
    // Every state with every flag on, and a timer well past the game-over prompt threshold, so the
    // most drawables possible are queued.
    for (int state = 0; state < GameState::Count; ++state) {
        g.state = state;
        g.gameOverTimer = 5.f;
        ui.hudActive = ui.mainMenuActive = ui.tutorialActive = ui.creditsActive = true;
        ui.optionsActive = ui.pauseMenuActive = ui.confirmQuitToMenuActive = true;
        ui.confirmExitActive = true;
        ui.update(kFrameTime);
        ui.draw(t.layers);
        // Only texts are queued, and they have no glyphs to show.
        for (int layer = 0; layer < DrawLayers::LayerCount; ++layer)
            for (const sf::Drawable* d : t.layers.queued(layer)) {
                const auto* text = dynamic_cast<const sf::Text*>(d);
                // An empty picture is never queued as a sprite; only texts reach the queue, and
                // with no font each has zero width.
                ASSERT_NE(text, nullptr) << "state " << state << " queued a sprite";
                EXPECT_EQ(text->getLocalBounds().width, 0.f);
            }
        t.layers.flush();
    }
    // The strings are still set even though nothing can be seen.
    EXPECT_FALSE(shown(ui.scoreText).empty()) << "the strings are kept, only unseen";
    for (Button* b :
         {ui.menuButton.get(), ui.muteButton.get(), ui.playButton.get(), ui.quitButton.get(),
          ui.resumeButton.get(), ui.menuYesButton.get(), ui.exitNoButton.get(),
          ui.doneButton.get(), ui.soundDownButton.get(), ui.backButton.get(),
          ui.nextPageButton.get(), ui.previousPageButton.get()}) {
        // Each press lands on the button's centre. The hit area comes from the layout, not from
        // the empty picture, so the button is still hit although its size is zero.
        t.press(b->position.x, b->position.y);
        EXPECT_EQ(b->entity.localSize(), sf::Vector2f(0, 0));
        EXPECT_TRUE(b->isHit()) << "a blank button keeps its area, so the game can still be played";
    }
    t.release();
    // Scoring still counts a mistake without assets, and a few Playing frames must then run
    // through without failing.
    ui.addPoints(-500.f, true, 95.f, 595.f);
    EXPECT_EQ(ui.mistakes, 1);
    g.state = GameState::Playing;
    t.frames(5);
}

}  // namespace
