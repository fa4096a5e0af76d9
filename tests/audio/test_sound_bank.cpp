// SPDX-License-Identifier: MIT
#include "audio/SoundBank.h"
#include "support/ScopedAssetFolder.h"

#include <SFML/Audio/Listener.hpp>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

namespace {

// A short tone fixture whose length identifies the file it came from.
std::vector<std::int16_t> tone(std::size_t samples) {
    // Each sample follows a sawtooth that repeats every 50 samples and runs from -5000 up to 4800
    // in steps of 200, so the fixture is never silent and only its length tells files apart.
    std::vector<std::int16_t> out(samples);
    for (std::size_t i = 0; i < samples; ++i) out[i] = static_cast<std::int16_t>((i % 50) * 200 - 5000);
    return out;
}

// Every effect gets 4410 samples and the first music track gets 44100.
void writeEveryEffectAndTheMusic(const ScopedAssetFolder& folder) {
    for (const char* name : SoundBank::effectNames)
        folder.writeWav(std::string("Sound effects/") + name + ".wav", tone(4410));
    folder.writeWav(std::string("Music/") + SoundBank::musicNames[0] + ".wav", tone(44100));
}

// Each effect file gets 100 + its index samples, so a buffer's sample count shows which file it
// was loaded from.
TEST(SoundBank, LoadsEveryEffectByIndexIncludingTheUtf8Names) {
    ScopedAssetFolder folder;
    for (int i = 0; i < Sfx::Count; ++i)
        folder.writeWav(std::string("Sound effects/") + SoundBank::effectNames[static_cast<std::size_t>(i)] + ".wav",
                        tone(100 + static_cast<std::size_t>(i)));
    SoundBank bank;
    for (int i = 0; i < Sfx::Count; ++i) {
        // The loop writes index 27 after index 3 under the same file name, so both entries load
        // tone(100 + 27), which has 127 samples.
        const std::size_t expected = (i == 3 || i == 27) ? 127 : 100 + static_cast<std::size_t>(i);
        EXPECT_EQ(bank.sound(i).buffer->getSampleCount(), expected) << SoundBank::effectNames[static_cast<std::size_t>(i)];
        // An effect voice starts at 30. In the clamp test below, a stored volume of 50 gives the
        // same 30.
        EXPECT_FLOAT_EQ(bank.sound(i).sound.getVolume(), 30.f);
    }
    // Index 27 repeats the name of index 3, so both hold the file written last.
    EXPECT_EQ(std::string(SoundBank::effectNames[9]), "m\xC3\xA4isk");
    // Music starts at 20, which matches a stored volume of 50 in the clamp test.
    EXPECT_FLOAT_EQ(bank.musicLibraryVolume(0), 20.f);
}

TEST(SoundBank, WithADevicePlaysTheMusicAndEffects) {
    ScopedAssetFolder folder;
    writeEveryEffectAndTheMusic(folder);
    SoundBank bank;
    // This needs a real output device and stops here without one; the death test below covers the
    // case with no device.
    ASSERT_TRUE(bank.hasDevice());
    bank.playMusic(0);
    bank.play(Sfx::Button);
    EXPECT_EQ(bank.music(0).getStatus(), sf::SoundSource::Playing);
    EXPECT_EQ(bank.sound(Sfx::Button).sound.getStatus(), sf::SoundSource::Playing);
}

// Everything a game does with its sounds, with no audio device: true if the
// banks stayed silent and still kept the settings.
bool bankStaysSilentWithoutADevice() {
    // OpenAL reads its driver list once per process, before the first device.
    setenv("ALSOFT_DRIVERS", "nosuchdriver", 1);
    ScopedAssetFolder folder;
    writeEveryEffectAndTheMusic(folder);
    SoundBank bank;
    // This second bank shares the first bank's buffers but has its own voices and volumes.
    SoundBank colony(&bank);
    std::srand(5);
    bank.playMusic(0);
    bank.play(Sfx::Button);
    // Each playVaried draws one std::rand(), so the loop makes 200 draws. playMusic and play must
    // make none.
    for (int frame = 0; frame < 100; ++frame) {
        bank.playVaried(Sfx::Splash, 0.2f);
        colony.playVaried(Sfx::Pop, 0.1f);
    }
    bank.setMusicVolume(30.f);
    // A request of 120 clamps to 100. The colony bank is left at its own 50.
    bank.setSoundVolume(120.f);
    sf::Listener::setGlobalVolume(0.f);  // the mute button
    // The next value must be the 201st draw from seed 5. That holds only if playVaried drew
    // exactly once per call, even with no device.
    const bool randDrawsKept = std::rand() == [] {
        std::srand(5);
        for (int i = 0; i < 200; ++i) std::rand();
        return std::rand();
    }();
    return !bank.hasDevice() && !colony.hasDevice() && randDrawsKept &&
           bank.musicVolume() == 30.f && bank.soundVolume() == 100.f &&
           bank.sound(Sfx::Pop).volume == 100.f && colony.sound(Sfx::Pop).volume == 50.f;
}

// Runs in a fresh process ("threadsafe" death tests re-run the test binary):
// this one already opened OpenAL's silent driver. The bank says once that
// there is no sound, and nothing it does, up to dropping it, makes SFML report
// a failing OpenAL call.
TEST(SoundBankDeathTest, WithoutADeviceSaysSoOnceAndStaysQuiet) {
    // The style is saved and restored so the other death tests keep their own setting. With
    // "threadsafe", the child process starts fresh, so the driver variable is read before OpenAL
    // opens anything.
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saidOnce = [](const std::string& err) {
        const std::string notice = "runs without sound";
        const auto first = err.find(notice);
        // The second search begins one character after the first hit, so a second copy of the
        // notice makes the check fail.
        return first != std::string::npos && err.find(notice, first + 1) == std::string::npos;
    };
    // Stderr must hold the notice exactly once, carry no OpenAL or "Failed" message, and stay
    // under 200 characters.
    EXPECT_EXIT(std::exit(bankStaysSilentWithoutADevice() ? 0 : 1), ::testing::ExitedWithCode(0),
                ::testing::AllOf(::testing::Truly(saidOnce), ::testing::Not(::testing::HasSubstr("OpenAL")),
                                 ::testing::Not(::testing::HasSubstr("Failed")),
                                 ::testing::SizeIs(::testing::Lt(200u))));
    GTEST_FLAG_SET(death_test_style, style);
}

TEST(SoundBank, MissingAndCorruptFilesLeaveSilentEntries) {
    ScopedAssetFolder folder;
    // The bytes start like a RIFF/WAVE header, but nothing after it can be read, so the effect
    // load must fail.
    folder.writeBytes("Sound effects/bojoing.wav", "RIFF\x10\x00\x00\x00WAVEjunk");
    folder.writeBytes("Music/versio3_3.wav", "not a wave file");
    SoundBank bank;
    // A failed load still leaves a buffer object, with 0 samples, so the buffer can be
    // dereferenced. Effects whose files are missing give the same result.
    for (int i = 0; i < Sfx::Count; ++i) EXPECT_EQ(bank.sound(i).buffer->getSampleCount(), 0u);
    bank.playVaried(Sfx::Bojoing, 0.2f);  // silent, but harmless
    // Music that failed to open stays Stopped after play().
    bank.music(0).play();
    EXPECT_EQ(bank.music(0).getStatus(), sf::SoundSource::Stopped);
}

TEST(SoundBank, VolumesClampAndScaleTheirBaseVolumes) {
    ScopedAssetFolder folder;
    SoundBank bank;
    const struct {
        float requested, stored, musicLibrary, effectLibrary;
    } cases[] = {{110, 100, 40, 60}, {-10, 0, 0, 0}, {30, 30, 12, 18}, {50, 50, 20, 30}};
    for (const auto& c : cases) {
        bank.setMusicVolume(c.requested);
        bank.setSoundVolume(c.requested);
        EXPECT_FLOAT_EQ(bank.musicVolume(), c.stored);
        EXPECT_FLOAT_EQ(bank.soundVolume(), c.stored);
        EXPECT_FLOAT_EQ(bank.musicLibraryVolume(0), c.musicLibrary);
        EXPECT_FLOAT_EQ(bank.sound(Sfx::Pop).sound.getVolume(), c.effectLibrary);
        EXPECT_FLOAT_EQ(bank.sound(Sfx::Pop).volume, c.stored);
    }
}

TEST(SoundBank, ASecondBankSharesBuffersButKeepsItsOwnVoicesAndVolumes) {
    ScopedAssetFolder folder;
    folder.writeWav("Sound effects/point.wav", tone(500));
    SoundBank game;
    SoundBank colony(&game);
    // The two buffer pointers compare equal, but each bank owns a separate sf::Sound.
    EXPECT_EQ(colony.sound(Sfx::Point).buffer, game.sound(Sfx::Point).buffer);
    EXPECT_NE(&colony.sound(Sfx::Point).sound, &game.sound(Sfx::Point).sound);
    game.setSoundVolume(30);
    // 30 × 0.6 = 18 on the game bank. The colony bank keeps its own 30.
    EXPECT_FLOAT_EQ(game.sound(Sfx::Point).sound.getVolume(), 18.f);
    EXPECT_FLOAT_EQ(colony.sound(Sfx::Point).sound.getVolume(), 30.f);
}

TEST(SoundBank, PlayVariedDrawsPitchesInsideTheSpread) {
    ScopedAssetFolder folder;
    folder.writeWav("Sound effects/splash.wav", tone(44100));
    SoundBank bank;
    // With a spread of 0, the pitch comes out exactly 1.
    bank.playVaried(Sfx::Splash, 0.f);
    EXPECT_FLOAT_EQ(bank.sound(Sfx::Splash).sound.getPitch(), 1.f);

    std::srand(7);
    std::set<float> pitches;
    for (int i = 0; i < 400; ++i) {
        bank.playVaried(Sfx::Splash, 0.2f);
        const float pitch = bank.sound(Sfx::Splash).sound.getPitch();
        // With a spread of 0.2, the pitch stays within 0.802 to 1.2, with 1e-5 allowed for float
        // rounding.
        EXPECT_GE(pitch, 1.f - 0.99f * 0.2f - 1e-5f);
        EXPECT_LE(pitch, 1.2f + 1e-5f);
        pitches.insert(pitch);
    }
    // More than 50 different pitches out of 400 draws rules out a fixed or rarely changing pitch.
    EXPECT_GT(pitches.size(), 50u) << "the pitch really varies";
    EXPECT_EQ(bank.sound(Sfx::Splash).sound.getStatus(), sf::SoundSource::Playing);
}

}  // namespace
