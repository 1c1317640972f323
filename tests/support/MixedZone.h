#pragma once
// A guard zone of `count` creatures, the five common kinds in turn, built as the map builds its zones.
#include <string>

#include "content/scenes/CreatureTemplates.h"
#include "engine/math/Vector3.h"
#include "game/creatures/GuardZone/GuardZone.h"

namespace testsupport {

inline GuardZone* BuildMixedZone(const std::string& name, const engine::Vector3& at, float patrolRadius, int count) {
    content::CreatureMapData::Zone site;
    site.position = at;
    site.patrolRadius = patrolRadius;
    const EnemyID kinds[] = {EnemyID::Wolf, EnemyID::Pig, EnemyID::Bear, EnemyID::Spear_Cultist, EnemyID::Chicken};
    for (int i = 0; i < count; ++i) site.enemies.push_back(kinds[i % 5]);
    return content::BuildGuardZone(nullptr, name, site);
}

}  // namespace testsupport
