// SPDX-License-Identifier: MIT
#include "loading/AssetPath.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <system_error>

#ifdef _WIN32
// The C++ headers of MinGW may have asked for these already.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#endif

namespace fs = std::filesystem;

// The installed data folder relative to the installed programs' folder; the
// build passes the one that matches its install layout.
#ifndef ORVANE_INSTALLED_ASSETS
#define ORVANE_INSTALLED_ASSETS "../share/orvane/Assets"
#endif

namespace {
std::string& currentFolder() {
    static std::string folder = kAssetFolder;
    return folder;
}

std::vector<AssetRequest>& log() {
    static std::vector<AssetRequest> entries;
    return entries;
}

std::string withSlash(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The entry of folder that is spelt like first apart from case, or first itself
// when it exists or nothing matches (the load then fails as it would have).
std::string existingSpelling(const std::string& folder, const std::string& first) {
    std::error_code error;
    if (fs::exists(folder + first, error)) return first;
    std::string match;
    fs::directory_iterator entries(folder, error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        const std::string entry = entries->path().filename().string();
        // The smallest of several matches, so the choice never depends on the
        // order the file system lists them in.
        if (sameIgnoringCase(entry, first) && (match.empty() || entry < match)) match = entry;
    }
    return match.empty() ? first : match;
}

// The running program's own file, or an empty path when the system cannot say.
fs::path runningExecutable() {
#ifdef _WIN32
    // Wide characters, so a folder named in any script is found; a buffer that
    // was too small comes back full and is doubled (paths can exceed MAX_PATH).
    constexpr std::size_t kLongestPath = 32768;
    std::wstring buffer(MAX_PATH, L'\0');
    while (buffer.size() <= kLongestPath) {
        const DWORD length = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return {};
        if (length < buffer.size()) return fs::path(buffer.substr(0, length));
        buffer.resize(buffer.size() * 2);
    }
    return {};
#else
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::path() : executable;
#endif
}

fs::path normalForm(const fs::path& folder) {
    std::error_code error;
    const fs::path absolute = fs::absolute(folder, error);
    return (error ? folder : absolute).lexically_normal();
}
}  // namespace

const std::string& assetFolder() { return currentFolder(); }

std::string assetPath(const std::string& name) {
    const std::string& folder = assetFolder();
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos || slash == 0) return folder + name;
    return folder + existingSpelling(folder, name.substr(0, slash)) + name.substr(slash);
}

std::vector<fs::path> assetFolderCandidates(const fs::path& executable) {
    // Relative, so a game started beside its Assets reads "Assets/..." as before.
    std::vector<fs::path> candidates{fs::path(kAssetFolder).parent_path()};
    if (executable.empty()) return candidates;
    const fs::path programs = executable.parent_path();
    for (const fs::path& folder : {programs / "Assets", programs / ORVANE_INSTALLED_ASSETS}) {
        const fs::path normal = folder.lexically_normal();
        const bool seen = std::any_of(candidates.begin(), candidates.end(), [&](const fs::path& c) {
            return normalForm(c) == normalForm(normal);
        });
        if (!seen) candidates.push_back(normal);
    }
    return candidates;
}

bool holdsGameAssets(const fs::path& folder) {
    std::error_code error;
    const fs::path marker = folder / kAssetMarker;
    if (!fs::is_regular_file(marker, error)) return false;
    std::ifstream file(marker, std::ios::binary);
    return file.is_open() && file.peek() != std::ifstream::traits_type::eof();
}

bool chooseAssetFolder(const std::vector<fs::path>& candidates, std::ostream& messages) {
    for (const fs::path& folder : candidates) {
        if (holdsGameAssets(folder)) {
            currentFolder() = withSlash(folder.string());
            return true;
        }
    }
    resetAssetFolder();
    messages << "Orvane: no game files (" << kAssetMarker << ") found in";
    for (std::size_t i = 0; i < candidates.size(); ++i)
        messages << (i == 0 ? " " : ", ") << normalForm(candidates[i]);
    messages << "; starting without pictures or sound" << std::endl;
    return false;
}

bool chooseAssetFolder() { return chooseAssetFolder(assetFolderCandidates(runningExecutable()), std::cerr); }

void resetAssetFolder() { currentFolder() = kAssetFolder; }

void AssetLog::record(AssetKind kind, const std::string& path) {
    for (const AssetRequest& r : log())
        if (r.kind == kind && r.path == path) return;
    log().push_back({kind, path});
}

const std::vector<AssetRequest>& AssetLog::requests() { return log(); }

void AssetLog::clear() { log().clear(); }
