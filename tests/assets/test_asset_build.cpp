// SPDX-License-Identifier: MIT
// The asset build on a small copy of its inputs (its two fonts and one button
// picture): it builds them when nothing is wrong, and stops with a message
// that names what is missing or broken instead of drawing something else.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr const char* kPython = "/usr/bin/python3";
// A picture whose text is measured and set in the bold font.
constexpr const char* kPicture = "OptionsMenu/Done";

fs::path sourceDir() {
    const char* dir = std::getenv("ORVANE_SOURCE_DIR");
    return dir ? fs::path(dir) : fs::path();
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The first of a manifest field's paths (split by '|') that exists here.
fs::path firstExisting(const std::string& paths) {
    std::istringstream list(paths);
    std::string path;
    while (std::getline(list, path, '|'))
        if (fs::is_regular_file(path)) return path;
    return path;
}

// A copy of the build's inputs under a folder of its own: the manifest's
// font lines, with each font copied in beside it, and one picture.
class AssetInputs {
public:
    AssetInputs()
        : root(fs::temp_directory_path() / ("orvane-asset-build-" + std::to_string(::getpid()))) {
        fs::remove_all(root);
        fs::create_directories(inputs() / "fonts");
        fs::create_directories(inputs() / "pictures");
        fs::copy(sourceDir() / "assets/pictures/lib", inputs() / "pictures/lib",
                 fs::copy_options::recursive);
        fs::create_directories(pictureScript().parent_path());
        fs::copy_file(sourceDir() / "assets/pictures" / (std::string(kPicture) + ".svg.py"),
                      pictureScript());

        std::istringstream manifest(readFile(sourceDir() / "assets/manifest.txt"));
        std::ofstream out(inputs() / "manifest.txt");
        for (std::string line; std::getline(manifest, line);) {
            if (line.rfind("font", 0) != 0) continue;
            const std::size_t start = line.find("source=") + 7;
            const std::size_t end = line.find(' ', start);
            const fs::path font = firstExisting(line.substr(start, end - start));
            fs::copy_file(font, fontCopy(font.filename().string()));
            out << line.substr(0, start) << fontCopy(font.filename().string()).string()
                << line.substr(end) << '\n';
        }
        out << "picture  DoneButton  \"" << kPicture << ".png\"\n";
    }
    ~AssetInputs() { fs::remove_all(root); }
    AssetInputs(const AssetInputs&) = delete;
    AssetInputs& operator=(const AssetInputs&) = delete;

    fs::path inputs() const { return root / "assets"; }
    fs::path fontCopy(const std::string& file) const { return inputs() / "fonts" / file; }
    fs::path pictureScript() const {
        return inputs() / "pictures" / (std::string(kPicture) + ".svg.py");
    }
    fs::path builtPicture() const { return root / "Assets" / (std::string(kPicture) + ".png"); }

    // Runs the build (its commands prefixed by `environment`); returns its
    // exit status and fills `output` with what it wrote. A sanitized test
    // process is started with the sanitizer runtime preloaded; the build's
    // Python and renderer must not inherit it, or their own leaks fail them.
    int build(const std::string& environment, std::string& output) const {
        const std::string command = "env -u LD_PRELOAD " + environment + " " + kPython + " '" +
                                    (sourceDir() / "tools/build_assets.py").string() + "' '" +
                                    inputs().string() + "' '" + (root / "Assets").string() + "' '" +
                                    (root / "work").string() + "' 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 4096> chunk{};
        for (std::size_t n; (n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0;)
            output.append(chunk.data(), n);
        const int status = ::pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    fs::path root;
};

struct BrokenInput {
    const char* what;
    // Breaks the copy; returns what the build's message must say.
    std::function<std::vector<std::string>(const AssetInputs&)> breakIt;
    const char* environment;
};

}  // namespace

TEST(AssetBuild, BuildsTheCopyOfItsInputsWhenNothingIsMissing) {
    ASSERT_FALSE(sourceDir().empty()) << "ORVANE_SOURCE_DIR names the source tree";
    const AssetInputs copy;
    std::string output;
    EXPECT_EQ(copy.build("", output), 0) << output;
    EXPECT_TRUE(fs::is_regular_file(copy.builtPicture())) << output;
}

TEST(AssetBuild, StopsWithAMessageThatNamesWhatIsMissingOrBroken) {
    ASSERT_FALSE(sourceDir().empty()) << "ORVANE_SOURCE_DIR names the source tree";
    const BrokenInput cases[] = {
        {"the bold font",
         [](const AssetInputs& copy) -> std::vector<std::string> {
             const fs::path font = copy.fontCopy("Lato-Black.ttf");
             fs::remove(font);
             return {"the font " + font.string() + " of Arial black.ttf"};
         },
         ""},
        {"a picture script that fails",
         [](const AssetInputs& copy) -> std::vector<std::string> {
             std::ofstream(copy.pictureScript()) << "raise ValueError('the beak went missing')\n";
             return {copy.pictureScript().string(), "ValueError: the beak went missing"};
         },
         ""},
        {"the picture's source",
         [](const AssetInputs& copy) -> std::vector<std::string> {
             fs::remove(copy.pictureScript());
             return {std::string("no source for ") + kPicture + ".png"};
         },
         ""},
        {"the SVG renderer",
         [](const AssetInputs&) -> std::vector<std::string> {
             return {"rsvg-convert is not on the PATH"};
         },
         "PATH=/nonexistent"},
    };
    for (const BrokenInput& broken : cases) {
        SCOPED_TRACE(broken.what);
        const AssetInputs copy;
        const std::vector<std::string> message = broken.breakIt(copy);
        std::string output;
        EXPECT_NE(copy.build(broken.environment, output), 0) << output;
        EXPECT_NE(output.find("asset build failed"), std::string::npos) << output;
        for (const std::string& part : message)
            EXPECT_NE(output.find(part), std::string::npos) << "expected: " << part << "\n" << output;
        EXPECT_FALSE(fs::exists(copy.builtPicture())) << output;
    }
}
