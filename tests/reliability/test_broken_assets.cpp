// SPDX-License-Identifier: MIT
// Every file the game loads, broken each way (missing, a few hundred random
// bytes, cut to half its length): the game still walks through every screen
// with its rules intact, and plays exactly as it does with every file whole.
#include "audio/SoundBank.h"
#include "loading/AssetPath.h"
#include "support/FixedStep.h"
#include "support/GameProbe.h"
#include "support/ScriptedSession.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kRandomByteCount = 300;

enum class Break { Missing, RandomBytes, HalfLength };

const char* describe(Break b) {
    switch (b) {
        case Break::Missing: return "missing";
        case Break::RandomBytes: return "random bytes";
        case Break::HalfLength: return "cut to half";
    }
    return "?";
}

// A working folder whose Assets mirror the real ones through symbolic links,
// so one file can be swapped for a broken one without copying the rest.
class MirroredAssets {
public:
    explicit MirroredAssets(const fs::path& realAssets) : real(fs::canonical(realAssets)) {
        root = fs::temp_directory_path() / ("orvane-broken-" + std::to_string(::getpid()));
        fs::remove_all(root);
        mirror(real, root / "Assets");
    }
    ~MirroredAssets() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    const fs::path& folder() const { return root; }

    // Replaces the file at "Assets/..." by a broken one.
    void breakFile(const std::string& assetPath, Break how, unsigned salt) {
        const fs::path target = root / assetPath;
        const fs::path source = real / fs::path(assetPath).lexically_relative(kAssetFolder);
        fs::remove(target);
        if (how == Break::Missing) return;
        std::string bytes;
        if (how == Break::RandomBytes) {
            std::mt19937 random(kSeed + salt);
            for (std::size_t i = 0; i < kRandomByteCount; ++i) bytes.push_back(static_cast<char>(random() & 0xFF));
        } else {
            std::ifstream in(source, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
            bytes.resize(bytes.size() / 2);
        }
        std::ofstream(target, std::ios::binary) << bytes;
    }

    void restore(const std::string& assetPath) {
        const fs::path target = root / assetPath;
        fs::remove(target);
        fs::create_symlink(fs::canonical(real / fs::path(assetPath).lexically_relative(kAssetFolder)), target);
    }

private:
    static void mirror(const fs::path& from, const fs::path& to) {
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            const fs::path name = to / entry.path().filename();
            if (entry.is_symlink() && entry.is_directory())
                fs::create_directory_symlink(fs::read_symlink(entry.path()), name);  // e.g. buttons -> Buttons
            else if (entry.is_directory())
                mirror(entry.path(), name);
            else
                fs::create_symlink(fs::canonical(entry.path()), name);
        }
    }

    fs::path real;
    fs::path root;
};

// Puts the test's working folder back.
struct WorkingFolder {
    fs::path previous = fs::current_path();
    explicit WorkingFolder(const fs::path& to) { fs::current_path(to); }
    ~WorkingFolder() { fs::current_path(previous); }
};

int effectIndex(const std::string& path) {
    for (int i = 0; i < Sfx::Count; ++i)
        if (path == SoundBank::effectPath(i)) return i;
    return -1;
}

// Each game is built with several files broken, each its own way, so the
// table needs a third as many loads (loading every picture is what costs);
// every file is still broken each of the three ways once.
constexpr std::size_t kBrokenFilesPerGame = 10;
// The schedule's games are dealt out to this many tests, so they can run
// side by side.
constexpr int kPartCount = 3;

struct BrokenFile {
    std::size_t file;
    Break how;
};

std::vector<std::vector<BrokenFile>> schedule(std::size_t fileCount) {
    const std::size_t pairs = fileCount * 3;
    const std::size_t games = std::max<std::size_t>(5, (pairs + kBrokenFilesPerGame - 1) / kBrokenFilesPerGame);
    // With at least 5 games, the shifts 0, games/3 and 2*games/3 differ, so the
    // three ways of one file land in three games and no game breaks a file twice.
    const std::size_t shift = games / 3;
    std::vector<std::vector<BrokenFile>> table(games);
    for (std::size_t f = 0; f < fileCount; ++f)
        for (std::size_t w = 0; w < 3; ++w)
            table[(f + w * shift) % games].push_back({f, static_cast<Break>(w)});
    return table;
}

class BrokenAssets : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite() {
        // The list of files and the walk's outcome with every file whole.
        AssetLog::clear();
        TestGame rig(reliability::programRun(kSeed));
        files = AssetLog::requests();
        reliability::Session session(rig);
        session.walk();
        healthyHash = probe::stateHash(*rig.game);
        healthyProblems = session.problems;
        healthyStrikes = session.strikes;
    }

    // Walks the game once for each game of the schedule that falls in this part.
    void runPart(int part) {
        ASSERT_TRUE(healthyProblems.empty()) << healthyProblems.front();
        ASSERT_GT(healthyStrikes, 0);
        ASSERT_GT(files.size(), 50u) << "the load asked for too few files";
        MirroredAssets assets("Assets");
        const auto start = std::chrono::steady_clock::now();
        const auto table = schedule(files.size());
        int games = 0;
        for (std::size_t k = static_cast<std::size_t>(part); k < table.size(); k += kPartCount) {
            std::string broken;
            for (const BrokenFile& b : table[k]) {
                const std::string& path = files[b.file].path;
                assets.breakFile(path, b.how, static_cast<unsigned>(k));
                broken += "\n  " + path + " " + describe(b.how);
            }
            SCOPED_TRACE("broken:" + broken);
            {
                WorkingFolder here(assets.folder());
                TestGame rig(reliability::programRun(kSeed));
                reliability::Session session(rig);
                session.walk();
                ++games;
                Game& g = *rig.game;
                for (const std::string& problem : session.problems) ADD_FAILURE() << problem;
                // Every button keeps its area without its picture, so play goes the same.
                EXPECT_EQ(probe::stateHash(g), healthyHash) << "play went differently";
                for (const BrokenFile& b : table[k]) expectFailureShows(g, files[b.file], b.how);
            }
            for (const BrokenFile& b : table[k]) assets.restore(files[b.file].path);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << games << " games with broken files in " << seconds << " s\n";
    }

    // A broken sound is silent; a broken font leaves its texts empty.
    static void expectFailureShows(Game& g, const AssetRequest& file, Break how) {
        if (how == Break::HalfLength) return;  // a cut file may still decode its first half
        SCOPED_TRACE(file.path);
        if (file.kind == AssetKind::Sound) {
            const int index = effectIndex(file.path);
            ASSERT_GE(index, 0) << "an effect outside the bank";
            const SoundEntry& entry = g.sounds().sound(index);
            EXPECT_TRUE(!entry.buffer || entry.buffer->getSampleCount() == 0) << "a broken effect has sound";
        }
        if (file.kind == AssetKind::Font) {
            const sf::Font& font = file.path == assetPath("arial.ttf") ? g.regularFont : g.boldFont;
            EXPECT_TRUE(font.getInfo().family.empty());
            probe::forEachEntity(g, [&](const char* what, const auto& entity) {
                if constexpr (std::is_same_v<std::decay_t<decltype(entity)>, TextEntity>) {
                    if (entity.text.getFont() == &font) {
                        EXPECT_EQ(entity.text.getLocalBounds().width, 0.f) << what;
                    }
                }
            });
        }
    }

    static std::vector<AssetRequest> files;
    static std::uint64_t healthyHash;
    static std::vector<std::string> healthyProblems;
    static int healthyStrikes;
};

std::vector<AssetRequest> BrokenAssets::files;
std::uint64_t BrokenAssets::healthyHash = 0;
std::vector<std::string> BrokenAssets::healthyProblems;
int BrokenAssets::healthyStrikes = 0;

TEST_P(BrokenAssets, EveryFileMissingCorruptAndCut) { runPart(GetParam()); }

INSTANTIATE_TEST_SUITE_P(, BrokenAssets, ::testing::Range(0, kPartCount),
                         [](const auto& info) { return "Part" + std::to_string(info.param + 1); });

}  // namespace
