#pragma once

#include <string>
#include <vector>

// Every file the game reads lives below "Assets/" in the working directory.
inline const std::string kAssetFolder = "Assets/";

inline std::string assetPath(const std::string& name) { return kAssetFolder + name; }

// What kind of file a load asked for; the asset checks decode each by its kind.
enum class AssetKind { Picture, Font, Sound, Music };

struct AssetRequest {
    AssetKind kind;
    std::string path;  // as passed to the loader, "Assets/..." included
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
