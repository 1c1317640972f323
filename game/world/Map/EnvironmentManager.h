#pragma once
// Opens the map's chunks as the campfire levels up: their trees join the available trees and
// their bushes the fruit spawner.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/Bush/BushManager.h"
#include "game/world/Map/ChunkManager.h"

class TreeScript;

class EnvironmentManager : public engine::Component {
public:
    // Entry i is the chunk of campfire level i.
    std::vector<engine::Ref<ChunkManager>> chunkManagers;
    std::vector<engine::Ref<TreeScript>> availableTrees;
    engine::Ref<BushManager> bushManager;
    // A set kept sorted in a vector that keeps its room: a level-up takes no new blocks.
    std::vector<const TreeScript*> tempTreeList;
    std::vector<engine::Ref<TreeScript>> tempTreeListForUpdate;
    int previouslyCheckedCampfireLevel = 0;
    int campfireLevelGapSinceLastCheck = 0;  // not read
    int randomIndex = 0;

    void UpdateEnvironment(int campfireLevel, bool gameStartup);
    void ReportChoppedTree(TreeScript* choppedTree);
    void ReportNewlySpawnedTree(TreeScript* newTree);
    const std::vector<engine::Ref<TreeScript>>& GetAvailableTrees() const { return availableTrees; }
    BushManager* GetBushManager() const { return bushManager.get(); }
    // A random live tree, or none when no tree is left.
    TreeScript* GetRandomTree();

private:
    void CleanUpTrees();
};
