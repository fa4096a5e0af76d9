// SPDX-License-Identifier: MIT
#pragma once

#include "manifest/AssetNames.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// Every file the game reads lives below one folder. Until a program chooses
// it at start-up it is "Assets/" in the working directory, which is what the
// tests (run beside build/Assets or in a ScopedAssetFolder) rely on.
inline const std::string kAssetFolder = "Assets/";

// A file every build of the Assets folder holds: a folder without it (missing,
// empty, unreadable or someone else's) is not taken for the game's.
inline const std::string kAssetMarker = assets::TitleScreen;

// The folder in use, ending in '/'.
const std::string& assetFolder();

// The path of an asset, name relative to the asset folder. The game spells one
// folder two ways ("buttons/" and "Buttons/"): a first folder that does not
// exist as written is matched case-insensitively against the folder's entries.
// Costs a file-system look-up, so it is for loading, never per frame.
std::string assetPath(const std::string& name);

// Where to look, in order: Assets in the working directory, the Assets folder
// beside the executable, and the installed data folder found from the
// executable's folder (so a relocated install still finds its files).
std::vector<std::filesystem::path> assetFolderCandidates(const std::filesystem::path& executable);

// Whether folder holds the game's files: its marker can be read.
bool holdsGameAssets(const std::filesystem::path& folder);

// Takes the first candidate holding the game's files and returns true. With
// none, keeps "Assets/" (the game then runs blank and silent), writes one line
// naming the folders tried and returns false.
bool chooseAssetFolder(const std::vector<std::filesystem::path>& candidates, std::ostream& messages);

// The programs' start-up choice for the running executable; reports on stderr.
bool chooseAssetFolder();

// Back to "Assets/" in the working directory.
void resetAssetFolder();

// What kind of file a load asked for; the asset checks decode each by its kind.
enum class AssetKind { Picture, Font, Sound, Music };

struct AssetRequest {
    AssetKind kind;
    std::string path;  // as passed to the loader, the asset folder included
};

// Records every path the game asks to load, so the asset checks test exactly
// the files the code uses instead of a hand-written list that could drift.
// Loading happens once, before play, so the growing list costs nothing later.
class AssetLog {
public:
    static void record(AssetKind kind, const std::string& path);
    static const std::vector<AssetRequest>& requests();
    static void clear();
};
