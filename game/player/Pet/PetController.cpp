/*
 * Keeps a pet near its owner: each tick it either wanders to random points around the owner or
 * heads straight for the owner, depending on their distance. SetInfo copies the pet's table row by
 * petType, while owner must be set for the pet to follow anyone. OnPet and AutoCorrectSelf place
 * it while its object is inactive, and movement needs an enabled agent standing on the mesh.
 */
#include "game/player/Pet/PetController.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshHit.h"
#include "game/core/Managers/GameManager.h"

namespace Tarnwick {

void PetController::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
}

void PetController::OnTickableUpdated(float dt) {
    TickableBehaviour::OnTickableUpdated(dt);
    PetMove();
}

void PetController::SetInfo() {
    const GameManager* gm = GameManager::Instance();
    if (!gm) return;
    // The first matching row is copied; with no match rawPet keeps its earlier value.
    for (const RawPet& row : gm->data.rawPetData.rawPets)
        if (row.PetType == petType) {
            rawPet = row;
            return;
        }
}

void PetController::PlaceAt(const engine::Vector3& position) {
    engine::NavMeshHit hit;
    transform()->SetPosition(engine::NavMesh::SamplePosition(position, hit, kPlaceSearch, -1) ? hit.position : position);
}

void PetController::OnPet() {
    gameObject()->SetActive(false);
    SetInfo();
    if (owner) PlaceAt(owner->position());
    gameObject()->SetActive(true);
}

void PetController::AutoCorrectSelf() {
    gameObject()->SetActive(false);
    if (owner) PlaceAt(owner->position());
    gameObject()->SetActive(true);
}

bool PetController::IsAgentValid() {
    engine::NavMeshAgent* a = agent.get();
    if (!a) {
        engine::Debug::LogError("Agent is NULL!");
        return false;
    }
    if (!a->enabled()) {
        engine::Debug::LogWarning("Agent disabled!");
        return false;
    }
    if (!a->isOnNavMesh()) {
        engine::Debug::LogWarning("Agent không nằm trên NavMesh!");
        return false;
    }
    return true;
}

void PetController::PetMove() {
    if (!IsAgentValid()) return;
    engine::Transform* target = owner.get();
    if (!target) return;  // nobody to follow: it stands still
    const engine::Vector3 self = transform()->position();
    const engine::Vector3 ownerPos = target->position();
    if (engine::Vector3::Distance(self, ownerPos) <= kFollowDistance) {
        if (!isNewTarget) {
            // Each axis is drawn separately: an owner at x 10, z 20 with radius 5 gives x from 5
            // to 15 and z from 15 to 25. A corner lies about 7.07 away, beyond kFollowDistance,
            // and crossing that distance drops the point.
            newTarget = engine::Vector3(engine::Random::Range(ownerPos.x - radiusPetMove, ownerPos.x + radiusPetMove), self.y,
                                        engine::Random::Range(ownerPos.z - radiusPetMove, ownerPos.z + radiusPetMove));
            isNewTarget = true;
        }
        agent->SetDestination(newTarget);
        // Clearing the flag makes the next tick within range draw a fresh point.
        if (engine::Vector3::Distance(self, newTarget) < kReachedDistance) isNewTarget = false;
    } else {
        agent->SetDestination(ownerPos);
        isNewTarget = false;
    }
}

}  // namespace Tarnwick
