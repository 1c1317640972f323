#pragma once
// Replaces the map's trees by type, in batches, and checks that each replaced tree stands over the
// ground (entries hold no height: the ground is one flat box, so a tree stands on it exactly when a
// ray from 5 above it, 50 long, meets the box's top).
#include <map>
#include <string>
#include <vector>

#include "tools/SceneTools/MapJson.h"

class TreeReplacerTool {
public:
    int batchSize = 200;
    std::map<std::string, std::string> replacements;  // TreeType member -> TreeType member

    struct Progress {
        float spawned = 0;  // spawned / collected
        float cleared = 0;  // 1 - queued / collected
    };

    // Rewrites the types of `map`'s trees; false (with `error` naming the entry) on a broken map or an
    // unknown type. `log` gets a line per batch and a warning per tree off the ground.
    bool Run(scenetools::Json& map, std::string& log, std::string& error);

    int collected = 0, spawned = 0, unmapped = 0, offGround = 0;
    std::vector<Progress> batches;

    static Progress ProgressOf(int spawned, int queued, int collected);
    // Where a ray from 5 above (x, z) going 50 down meets the ground box, if it does.
    static bool AlignToGround(const scenetools::Json& map, float x, float z, float& height);
};
