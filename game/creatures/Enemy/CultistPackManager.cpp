/*
 * Gathers a pack of cultists at one random place around the campfire and sends them towards it.
 * SpawnCultistGroup reads the pack's rows, counts the listed cultists of each kind that are
 * already active, and fills the gap first with inactive listed ones and then from the object pool.
 * Both ways place the cultist on the navigation mesh and finish in InitEnemy, which starts the
 * march.
 */
#include "game/creatures/Enemy/CultistPackManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Enemy/Enemy.h"
#include "game/creatures/Enemy/States/CampfireStates.h"

using engine::Vector3;

namespace {
constexpr float kPackSpeed = 10;
constexpr float kPackAcceleration = 30;
constexpr float kMeshSearch = 5;
}  // namespace

// Draws an angle and a distance: angle 0 and distance 25 give a point 25 units from the fire along
// x. The height is the fire's own.
Vector3 CultistPackManager::GetRandomPositionAroundCampfire() const {
    const float angle = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
    const float distance = engine::Random::Range(_minDistance, _maxDistance);
    const Vector3 fire = _campFire ? _campFire->position() : Vector3::zero();
    return fire + Vector3(std::cos(angle) * distance, 0, std::sin(angle) * distance);
}

// Writes `at` only on success, so callers must not use it after false.
bool CultistPackManager::TryPlacement(const Vector3& centre, Vector3& at) const {
    const engine::Vector2 d = engine::Random::insideUnitCircle() * _clusterRadius;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(centre + Vector3(d.x, 0, d.y), hit, kMeshSearch, engine::NavMesh::AllAreas))
        return false;
    at = hit.position;
    return true;
}

void CultistPackManager::SpawnCultistGroup(int packId) {
    auto* gm = Tarnwick::GameManager::Instance();
    if (!gm || !_campFire) return;
    const auto& rows = gm->data._packData.rawCultistPacks;
    // An unknown pack id ends here, before a place is drawn.
    if (std::none_of(rows.begin(), rows.end(), [packId](const RawCultistPack& r) { return r.Id == packId; })) return;

    // Drawn once per call, so the rows of a pack gather around the same centre.
    const Vector3 centre = GetRandomPositionAroundCampfire();
    std::vector<Enemy*> idle;
    for (const RawCultistPack& row : rows) {
        if (row.Id != packId) continue;
        // With Qty 5, 2 active and 2 inactive cultists of this kind, 3 are missing: 2 are reused
        // and 1 comes from the pool.
        int missing = row.Qty;
        idle.clear();
        for (const auto& ref : _allCultists) {
            Enemy* e = ref.get();
            if (!e || e->enemyID != row.enemyID) continue;
            // Cultists still active from an earlier pack count too, so calling again with the same
            // id only fills what is lacking.
            if (e->gameObject()->activeSelf())
                --missing;
            else
                idle.push_back(e);
        }
        // Can be negative when more are active than the row asks for.
        if (missing <= 0) continue;

        const int reused = std::min(missing, static_cast<int>(idle.size()));
        for (int i = 0; i < reused; ++i) {
            Enemy* e = idle[static_cast<std::size_t>(i)];
            Vector3 at;
            if (!TryPlacement(centre, at)) continue;
            e->transform()->SetPosition(at);
            e->gameObject()->SetActive(true);
            InitEnemy(e);
        }
        missing -= reused;

        for (; missing > 0; --missing) {
            Vector3 at;
            if (!TryPlacement(centre, at)) continue;
            engine::GameObject* go = gm->objectPool.GetEnemy(row.enemyID, at);
            Enemy* e = go ? go->GetComponent<Enemy>() : nullptr;
            if (!e) continue;
            InitEnemy(e);
            // A second entry for the same cultist would be counted twice above and make later
            // packs too small.
            const bool listed = std::any_of(_allCultists.begin(), _allCultists.end(),
                                            [e](const engine::Ref<Enemy>& r) { return r.get() == e; });
            if (!listed) _allCultists.emplace_back(e);
        }
    }
}

// Used for both reused and pooled cultists, so what an earlier life left behind is cleared here:
// the zone it guarded and its target.
void CultistPackManager::InitEnemy(Enemy* enemy) {
    if (!enemy) return;
    // The pack owns it from now on; a zone it once guarded must not hear its death or drop a key.
    enemy->heldByPack = true;
    enemy->guardZone = nullptr;
    enemy->_target = nullptr;
    if (enemy->_agent) {
        enemy->_agent->SetSpeed(kPackSpeed);
        enemy->_agent->SetAcceleration(kPackAcceleration);
    }
    enemy->SetInfor();
    // Comes last, so the march starts on a cultist that is already set up.
    enemy->ChangeState<CultistMoveToCampFire>();
}
