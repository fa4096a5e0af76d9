// SPDX-License-Identifier: MIT
// Peak resident memory of the game on the title and after a minute of play,
// against a bare window with the audio device open, measured the same way,
// each in a process of its own, in a window of the given size (1280x720 when
// none is given); and the game's own share against the decoded size of what
// it loads.
//   build/memory_report [WIDTHxHEIGHT [frames]]   (run from build/, beside Assets, under X)
//   build/memory_report bare|title|play WIDTHxHEIGHT [frames]   one measurement
#include "ChildProcess.h"
#include "StartUp.h"

#include "app/GameAssetList.h"

#include <SFML/Audio/InputSoundFile.hpp>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

using namespace bench;

constexpr int kSettleFrames = 120;
constexpr int kMinuteOfPlay = 3600;  // frames of 1/60 s
constexpr int kRuns = 5;
constexpr int kPlayRuns = 3;
constexpr double kMiB = 1024.0 * 1024.0;

// A field of /proc/self/status in bytes (VmHWM is the peak resident size).
double statusBytes(const char* field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::size_t length = std::strlen(field);
    while (std::getline(in, line))
        if (line.compare(0, length, field) == 0 && line[length] == ':')
            return std::stod(line.substr(length + 1)) * 1024.0;
    return 0.0;
}

void printFigures(const char* mode) {
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%s peak=%.0f rss=%.0f heap=%.0f\n", mode, statusBytes("VmHWM"), statusBytes("VmRSS"),
                static_cast<double>(heap.uordblks + heap.hblkhd));
}

int measureBare(sf::Vector2u size) {
    sf::RenderWindow window(sf::VideoMode(size.x, size.y), "Orvane bench", sf::Style::None);
    setUpLikeTheGame(window);
    const sf::SoundBuffer openTheAudioDevice;
    for (int i = 0; i < kSettleFrames; ++i) {
        window.clear(GameSession::ClearColour);
        window.display();
        finishPicture();
    }
    printFigures("bare");
    return 0;
}

void frame(ScriptedStart& s) {
    s.session().frame(kFrameTime);
    finishPicture();
}

int measureGame(bool play, int frames, sf::Vector2u size) {
    ScriptedStart s;
    startUpToFirstTitleFrame(s, {}, size.x, size.y);
    for (int i = 0; i < kSettleFrames; ++i) frame(s);
    if (!play) {
        printFigures("title");
        return 0;
    }
    s.game().state = GameState::Playing;
    s.game().startNewGame();
    // Strike after strike: press, pull for half a second, let go.
    constexpr int kStrikeFrames = 60;
    for (int i = 0; i < frames; ++i) {
        const int step = i % kStrikeFrames;
        if (step == 0) {
            s.pointer.moveTo(700.f + static_cast<float>(i % 7) * 10.f, 450.f);
            s.pointer.left = true;
        } else if (step < kStrikeFrames / 2) {
            s.pointer.moveTo(760.f + static_cast<float>(step) * 3.f, 520.f);
        } else if (step == kStrikeFrames / 2) {
            s.pointer.left = false;
        }
        if (s.game().state != GameState::Playing) {
            s.game().state = GameState::Playing;
            s.game().startNewGame();
        }
        frame(s);
    }
    printFigures("play");
    return 0;
}

struct Figures {
    double peak = 0, rss = 0, heap = 0;
};

Figures runChild(const std::string& self, const std::string& mode) {
    Figures f;
    const std::string line = childLine(self, mode);
    char name[32];
    if (std::sscanf(line.c_str(), "%31s peak=%lf rss=%lf heap=%lf", name, &f.peak, &f.rss, &f.heap) != 4) f = {};
    return f;
}

Figures medianOfRuns(const std::string& self, const std::string& mode, int runs) {
    std::vector<double> peak, rss, heap;
    for (int i = 0; i < runs; ++i) {
        const Figures f = runChild(self, mode);
        if (f.peak <= 0) continue;  // the child failed
        peak.push_back(f.peak);
        rss.push_back(f.rss);
        heap.push_back(f.heap);
    }
    return {median(peak), median(rss), median(heap)};
}

// Width and height from a PNG's header, without decoding it.
sf::Vector2u pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (!in) return {0, 0};
    auto be32 = [&header](int at) {
        return (static_cast<unsigned>(header[at]) << 24) | (static_cast<unsigned>(header[at + 1]) << 16) |
               (static_cast<unsigned>(header[at + 2]) << 8) | header[at + 3];
    };
    return {be32(16), be32(20)};
}

int report(const std::string& self, const std::string& size, int frames) {
    double pictureBytes = 0, soundBytes = 0, fontBytes = 0;
    int pictures = 0, sounds = 0;
    for (const AssetRequest& file : gameAssetList()) {
        if (file.kind == AssetKind::Picture) {
            const sf::Vector2u size = pngSize(file.path);
            pictureBytes += 4.0 * size.x * size.y;
            ++pictures;
        } else if (file.kind == AssetKind::Sound) {
            sf::InputSoundFile in;
            if (in.openFromFile(file.path)) soundBytes += 2.0 * static_cast<double>(in.getSampleCount());
            ++sounds;
        }
    }
    for (const char* name : FontNames) {
        std::error_code error;
        const auto size = std::filesystem::file_size(assetPath(name), error);
        if (!error) fontBytes += static_cast<double>(size);
    }
    const double decoded = pictureBytes + soundBytes + fontBytes;

    // Peaks vary by several MiB from launch to launch: medians of a few.
    const Figures bare = medianOfRuns(self, "bare " + size, kRuns);
    const Figures title = medianOfRuns(self, "title " + size, kRuns);
    const Figures play = medianOfRuns(self, "play " + size + " " + std::to_string(frames), kPlayRuns);
    std::printf("window %s, %d frames of play\n", size.c_str(), frames);
    std::printf("decoded: %d pictures %.1f MiB, %d sounds %.1f MiB, fonts %.1f MiB, total %.1f MiB\n",
                pictures, pictureBytes / kMiB, sounds, soundBytes / kMiB, fontBytes / kMiB, decoded / kMiB);
    auto row = [&](const char* name, const Figures& f) {
        std::printf("%-6s peak %6.1f MiB  resident %6.1f MiB  heap %6.1f MiB", name, f.peak / kMiB,
                    f.rss / kMiB, f.heap / kMiB);
        if (&f != &bare)
            std::printf("  own peak %6.1f MiB = %.2f x decoded  own heap %6.1f MiB", (f.peak - bare.peak) / kMiB,
                        (f.peak - bare.peak) / decoded, (f.heap - bare.heap) / kMiB);
        std::printf("\n");
    };
    row("bare", bare);
    row("title", title);
    row("play", play);

    // llvmpipe keeps every texture in process memory: one copy of each
    // picture that nothing in the game can give back.
    const double ownHeap = title.heap - bare.heap;
    const double ownResident = title.rss - bare.rss;
    std::printf("where the title's own peak goes (MiB):\n");
    auto part = [](const char* what, double bytes) { std::printf("  %7.1f  %s\n", bytes / kMiB, what); };
    part("textures, kept by the GL driver in process memory (the decoded pictures' size)", pictureBytes);
    part("sounds and fonts, decoded once", soundBytes + fontBytes);
    part("rest of the heap: driver padding per texture, font pages, audio copies, draw lists",
         ownHeap - decoded);
    part("resident outside the heap: the driver's compiled shaders, pages of libraries", ownResident - ownHeap);
    part("transient during loading: decoder buffers and freed pictures, given back after loading",
         title.peak - title.rss);
    std::printf("  own peak less the driver's texture copies: %.1f MiB = %.2f x decoded\n",
                (title.peak - bare.peak - pictureBytes) / kMiB, (title.peak - bare.peak - pictureBytes) / decoded);
    return 0;
}

}  // namespace

// "WIDTHxHEIGHT", or 1280x720 where it does not read as one.
sf::Vector2u sizeOf(const std::string& text) {
    unsigned width = 0, height = 0;
    if (std::sscanf(text.c_str(), "%ux%u", &width, &height) != 2 || width == 0 || height == 0) return {1280, 720};
    return {width, height};
}

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    const bool child = first == "bare" || first == "title" || first == "play";
    const std::string sizeText = argc > (child ? 2 : 1) ? argv[child ? 2 : 1] : "1280x720";
    const sf::Vector2u size = sizeOf(sizeText);
    const int frameArgument = child ? 3 : 2;
    const int frames = argc > frameArgument ? std::stoi(argv[frameArgument]) : kMinuteOfPlay;
    if (first == "bare") return measureBare(size);
    if (first == "title") return measureGame(false, 0, size);
    if (first == "play") return measureGame(true, frames, size);
    const std::string sizeName = std::to_string(size.x) + "x" + std::to_string(size.y);
    return report(std::filesystem::canonical("/proc/self/exe").string(), sizeName, frames);
}
