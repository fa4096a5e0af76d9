/*
 * Keeps one process-wide list of asset requests, each kind and path pair stored once, in the order
 * first asked for, for the asset checks to read.
 */
#include "kit/AssetPath.h"

namespace {
std::vector<AssetRequest>& log() {
    static std::vector<AssetRequest> entries;
    return entries;
}
}  // namespace

void AssetLog::record(AssetKind kind, const std::string& path) {
    for (const AssetRequest& r : log())
        if (r.kind == kind && r.path == path) return;
    log().push_back({kind, path});
}

const std::vector<AssetRequest>& AssetLog::requests() { return log(); }

void AssetLog::clear() { log().clear(); }
