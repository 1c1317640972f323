/*
 * Swaps tree types in a map's chunks and reports how far each batch got. Run works in two passes:
 * the first checks and queues all trees, the second rewrites their types batch by batch, so a
 * failed check leaves the map unchanged. ProgressOf and AlignToGround are free of state and serve
 * the second pass; the counters and `batches` hold the results of the last Run.
 */
#include "tools/SceneTools/TreeReplacerTool.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/core/Configs/ObjectPoolTypes.h"

namespace {
// Finiteness is tested first because clamp would hand a NaN straight back; such a value counts as
// complete.
float Clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 1.0f; }

// A missing key and a value that isn't a number both give the fallback.
float Number(const scenetools::Json& j, const char* key, float fallback = 0) {
    auto it = j.find(key);
    return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}
}  // namespace

TreeReplacerTool::Progress TreeReplacerTool::ProgressOf(int spawnedCount, int queued, int collectedCount) {
    // No trees counts as finished and avoids dividing by zero. Otherwise, with 10 collected, 4
    // spawned and 2 queued, the result is 0.4 and 0.8; unmapped trees leave the queue without
    // being spawned, so the first figure can end below 1.
    if (collectedCount <= 0) return {1, 1};
    const float c = static_cast<float>(collectedCount);
    return {Clamp01(static_cast<float>(spawnedCount) / c), Clamp01(1.0f - static_cast<float>(queued) / c)};
}

bool TreeReplacerTool::AlignToGround(const scenetools::Json& map, float x, float z, float& height) {
    // The ground box: centred on the world's origin, top at 0, `groundSize` wide; trees stand at
    // the campfire plus their entry.
    const float half = Number(map, "groundSize") / 2;
    float cx = 0, cz = 0;
    if (auto it = map.find("campfire"); it != map.end() && it->is_object()) {
        cx = Number(*it, "x");
        cz = Number(*it, "z");
    }
    const float wx = cx + x, wz = cz + z;
    const float top = 0, from = 5, reach = 50;
    // With `groundSize` 100 the half is 50: a campfire at x 10 and a tree at x 45 give 55, which
    // is off, while exactly 50 still counts as on. `height` is set only on success.
    if (std::abs(wx) > half || std::abs(wz) > half || from - top > reach) return false;
    height = top;
    return true;
}

bool TreeReplacerTool::Run(scenetools::Json& map, std::string& log, std::string& error) {
    // Cleared so that one tool object can run again without adding to old results.
    collected = spawned = unmapped = offGround = 0;
    batches.clear();
    for (const auto& [from, to] : replacements) {
        if (!ParseEnum<TreeType>(from) || !ParseEnum<TreeType>(to)) {
            error = fmt::format("--map {}={}: not a tree type", from, to);
            return false;
        }
    }
    // A size of 0 would keep the batch loop below from ever advancing.
    if (batchSize < 1) {
        error = "--batch must be at least 1";
        return false;
    }
    auto chunks = map.find("chunks");
    if (chunks == map.end() || !chunks->is_array()) {
        error = "chunks: missing";
        return false;
    }
    // Collect every tree first, then work through the queue a batch at a time.
    struct Entry { scenetools::Json* tree; std::string where; };
    // Holds pointers into `map`, so no chunk or tree may be added or removed until the queue is
    // done. The second pass only overwrites existing `type` values.
    std::vector<Entry> queue;
    for (std::size_t c = 0; c < chunks->size(); ++c) {
        scenetools::Json& chunk = (*chunks)[c];
        auto trees = chunk.find("trees");
        if (trees == chunk.end()) continue;
        if (!trees->is_array()) {
            error = fmt::format("chunks[{}].trees: not a list", c);
            return false;
        }
        for (std::size_t t = 0; t < trees->size(); ++t) {
            scenetools::Json& tree = (*trees)[t];
            const std::string where = fmt::format("chunks[{}].trees[{}]", c, t);
            // find on a value that isn't an object gives the end position, so it may run before
            // the is_object test.
            auto type = tree.find("type");
            if (!tree.is_object() || type == tree.end() || !type->is_string()) {
                error = where + ".type: missing";
                return false;
            }
            if (!ParseEnum<TreeType>(type->get<std::string>())) {
                error = where + ".type: unknown TreeType member";
                return false;
            }
            if (!tree.contains("x") || !tree.contains("z") || !tree["x"].is_number() || !tree["z"].is_number()) {
                error = where + ": x and z must be numbers";
                return false;
            }
            queue.push_back({&tree, where});
        }
    }
    collected = static_cast<int>(queue.size());
    if (collected == 0) {
        batches.push_back(ProgressOf(0, 0, 0));
        log += "no trees to replace\n";
        return true;
    }
    std::size_t next = 0;
    int batch = 0;
    while (next < queue.size()) {
        // The last batch may be short: 450 trees at 200 a batch make 200, 200 and 50.
        const std::size_t end = std::min(queue.size(), next + static_cast<std::size_t>(batchSize));
        for (; next < end; ++next) {
            scenetools::Json& tree = *queue[next].tree;
            // Each tree is looked up once by its old type, so pairs don't chain: with A=B and B=C,
            // an A becomes B, not C.
            auto mapped = replacements.find(tree["type"].get<std::string>());
            if (mapped == replacements.end()) {
                ++unmapped;
                continue;
            }
            tree["type"] = mapped->second;
            ++spawned;
            float height = 0;
            // Only a warning: the tree keeps its new type and stays counted as spawned.
            if (!AlignToGround(map, tree["x"].get<float>(), tree["z"].get<float>(), height)) {
                ++offGround;
                log += fmt::format("warning: {} stands off the ground\n", queue[next].where);
            }
        }
        ++batch;
        // `next` already stands past this batch, so the difference is what is still queued.
        const Progress p = ProgressOf(spawned, static_cast<int>(queue.size() - next), collected);
        batches.push_back(p);
        log += fmt::format("batch {}: spawned {:.2f}, cleared {:.2f}\n", batch, p.spawned, p.cleared);
    }
    log += fmt::format("{} trees: {} replaced, {} unmapped\n", collected, spawned, unmapped);
    return true;
}
