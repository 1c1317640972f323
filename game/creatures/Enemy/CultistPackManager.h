#pragma once
// Cultist packs that attack the campfire: on a cultist night the day's pack gathers 20 to 30 m
// from the fire and marches on it. Cultists taken once stay listed and are reused in later packs.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

class Enemy;

class CultistPackManager : public engine::Component {
public:
    float _minDistance = 20;
    float _maxDistance = 30;
    float _clusterRadius = 3;
    engine::Ref<engine::Transform> _campFire;
    std::vector<engine::Ref<Enemy>> _allCultists;  // only grows
    int packIdToTest = 1;

    // Tops every row of the pack up to its Qty of active cultists of its kind.
    virtual void SpawnCultistGroup(int packId);
    void SpawnByPackId() { SpawnCultistGroup(packIdToTest); }
    // Readies a pack cultist and sends it to the fire.
    void InitEnemy(Enemy* enemy);
    engine::Vector3 GetRandomPositionAroundCampfire() const;

private:
    // One try: a point of the pack's disk moved onto the navigation mesh.
    bool TryPlacement(const engine::Vector3& centre, engine::Vector3& at) const;
};
