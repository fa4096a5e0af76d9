// SPDX-License-Identifier: MIT
// Start-up to the first title frame the way a player meets it: each run in a
// fresh process, so every page of memory is touched for the first time, as
// at a real launch. Rounds alternate the order of the runs; the figures are
// medians over the rounds, the ratios medians of each round's ratio.
//   build/startup_report [rounds]     (run from build/, beside Assets, under X)
//   build/startup_report startup PRELOAD HEAP | decode HEAP     one run
#include "ChildProcess.h"
#include "StartUp.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace bench;

constexpr int kDefaultRounds = 10;

int runStartUp(bool preload, bool heap) {
    ScriptedStart s;
    StartUpOptions options;
    options.preload = preload;
    options.loadingHeap = heap;
    const StartUpPhases p = startUpToFirstTitleFrame(s, options);
    std::printf("startup total=%f window=%f loading=%f load=%f first=%f\n", p.total() * 1e3, p.window * 1e3,
                p.loadingScreen * 1e3, p.load * 1e3, p.firstFrame * 1e3);
    return 0;
}

int runDecode(bool heap) {
    std::optional<LoadingHeap> tuned;
    if (heap) tuned.emplace();
    std::printf("decode total=%f\n", decodeEveryAssetOnce() * 1e3);
    return 0;
}

struct Run {
    const char* name;
    std::string arguments;
    std::vector<double> total, window, loading, load, first;
};

void record(Run& run, const std::string& line) {
    double total = 0, window = 0, loading = 0, load = 0, first = 0;
    if (std::sscanf(line.c_str(), "startup total=%lf window=%lf loading=%lf load=%lf first=%lf", &total, &window,
                    &loading, &load, &first) == 5) {
        run.window.push_back(window);
        run.loading.push_back(loading);
        run.load.push_back(load);
        run.first.push_back(first);
    } else if (std::sscanf(line.c_str(), "decode total=%lf", &total) != 1) {
        return;  // the child failed; the round counts one run less
    }
    run.total.push_back(total);
}

int report(const std::string& self, int rounds) {
    std::vector<Run> runs = {
        {"game (preloader, loading heap)", "startup 1 1", {}, {}, {}, {}, {}},
        {"preloader, default heap", "startup 1 0", {}, {}, {}, {}, {}},
        {"main thread, loading heap", "startup 0 1", {}, {}, {}, {}, {}},
        {"main thread, default heap", "startup 0 0", {}, {}, {}, {}, {}},
        {"decode once, default heap", "decode 0", {}, {}, {}, {}, {}},
        {"decode once, loading heap", "decode 1", {}, {}, {}, {}, {}},
    };
    const std::size_t plainDecode = 4, tunedDecode = 5;
    std::vector<std::vector<double>> ratios(runs.size() * 2);
    for (int round = 0; round < rounds; ++round) {
        std::vector<double> latest(runs.size(), 0.0);
        for (std::size_t k = 0; k < runs.size(); ++k) {
            // Rotate the order so that no run always follows the same one.
            const std::size_t index = (k + static_cast<std::size_t>(round)) % runs.size();
            Run& run = runs[index];
            const std::size_t before = run.total.size();
            record(run, childLine(self, run.arguments));
            if (run.total.size() > before) latest[index] = run.total.back();
        }
        for (std::size_t k = 0; k < runs.size(); ++k) {
            if (latest[k] <= 0) continue;
            if (latest[plainDecode] > 0) ratios[k * 2].push_back(latest[k] / latest[plainDecode]);
            if (latest[tunedDecode] > 0) ratios[k * 2 + 1].push_back(latest[k] / latest[tunedDecode]);
        }
    }
    std::printf("%d rounds, medians in ms; ratios against one thread decoding every asset once\n", rounds);
    std::printf("%-32s %8s %8s %8s %8s %8s %10s %10s\n", "", "total", "window", "loading", "load", "first",
                "/ decode", "/ decode+h");
    for (std::size_t k = 0; k < runs.size(); ++k) {
        const Run& r = runs[k];
        std::printf("%-32s %8.1f", r.name, median(r.total));
        if (!r.window.empty())
            std::printf(" %8.1f %8.1f %8.1f %8.1f", median(r.window), median(r.loading), median(r.load),
                        median(r.first));
        else
            std::printf(" %8s %8s %8s %8s", "", "", "", "");
        std::printf(" %10.2f %10.2f\n", median(ratios[k * 2]), median(ratios[k * 2 + 1]));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "startup" && argc > 3) return runStartUp(std::stoi(argv[2]) == 1, std::stoi(argv[3]) == 1);
    if (mode == "decode" && argc > 2) return runDecode(std::stoi(argv[2]) == 1);
    const int rounds = !mode.empty() ? std::stoi(mode) : kDefaultRounds;
    return report(std::filesystem::canonical("/proc/self/exe").string(), rounds);
}
