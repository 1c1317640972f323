/*
 * Keeps the list of trees that can be handed out. It grows chunk by chunk as the campfire level
 * rises or when a new tree is reported, and shrinks when a tree is chopped or its reference goes
 * empty. Each chunk's bushes go to the bush manager in the same pass, and at start-up fruit
 * spawning begins only after all opened chunks are merged.
 */
#include "game/world/Map/EnvironmentManager.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/world/Bush/BushScript.h"
#include "game/world/Tree/TreeScript.h"

void EnvironmentManager::UpdateEnvironment(int campfireLevel, bool gameStartup) {
    // The last handled level is visited again: going from 2 to 4 merges chunks 2, 3 and 4. Trees
    // already listed are skipped below.
    const int first = gameStartup ? 0 : previouslyCheckedCampfireLevel;
    if (gameStartup) {
        // Room for every chunk's trees at once, so that a level-up mid-game takes no new blocks.
        std::size_t all = availableTrees.size(), largest = 0;
        for (const auto& chunk : chunkManagers)
            if (chunk) {
                all += chunk->trees.size();
                largest = std::max(largest, chunk->trees.size());
            }
        availableTrees.reserve(all);
        tempTreeList.reserve(all);
        tempTreeListForUpdate.reserve(largest);
    }
    for (int i = std::max(first, 0); i <= campfireLevel; ++i) {
        if (i >= static_cast<int>(chunkManagers.size())) break;
        ChunkManager* chunk = chunkManagers[static_cast<std::size_t>(i)].get();
        if (!chunk) continue;
        tempTreeList.clear();
        for (const auto& tree : availableTrees)
            if (tree) tempTreeList.push_back(tree.get());
        // Pointer order makes each membership test a binary search. Inserting at the found place
        // keeps that order and also catches a tree listed twice in one chunk.
        std::sort(tempTreeList.begin(), tempTreeList.end());
        tempTreeListForUpdate = chunk->trees;
        for (const auto& tree : tempTreeListForUpdate) {
            if (!tree) continue;
            auto at = std::lower_bound(tempTreeList.begin(), tempTreeList.end(), tree.get());
            if (at != tempTreeList.end() && *at == tree.get()) continue;
            tempTreeList.insert(at, tree.get());
            availableTrees.push_back(tree);
        }
        if (bushManager) bushManager->UpdateBushList(chunk->bushes, true);
    }
    if (gameStartup && bushManager) bushManager->StartSpawningFruit();
    previouslyCheckedCampfireLevel = campfireLevel;
    CleanUpTrees();
}

void EnvironmentManager::ReportChoppedTree(TreeScript* choppedTree) {
    availableTrees.erase(std::remove_if(availableTrees.begin(), availableTrees.end(),
                                        [choppedTree](const engine::Ref<TreeScript>& t) { return t.get() == choppedTree; }),
                         availableTrees.end());
}

void EnvironmentManager::ReportNewlySpawnedTree(TreeScript* newTree) {
    if (!newTree) return;
    for (const auto& t : availableTrees)
        if (t.get() == newTree) return;
    availableTrees.emplace_back(newTree);
}

TreeScript* EnvironmentManager::GetRandomTree() {
    // Empty references go first, so the draw cannot land on one.
    CleanUpTrees();
    if (availableTrees.empty()) return nullptr;
    // Relies on an integer Range that excludes its upper bound: 5 trees give 0 to 4.
    randomIndex = engine::Random::Range(0, static_cast<int>(availableTrees.size()));
    return availableTrees[static_cast<std::size_t>(randomIndex)].get();
}

void EnvironmentManager::CleanUpTrees() {
    availableTrees.erase(std::remove_if(availableTrees.begin(), availableTrees.end(),
                                        [](const engine::Ref<TreeScript>& t) { return !t; }),
                         availableTrees.end());
}
