#pragma once
// A follower of an equipped pet: wanders around its owner when close, runs to it when not.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/Data/Raw/RawPet.h"
#include "game/core/ScriptData/PetType.h"
#include "packages/core/TickableManager/TickableBehaviour.h"

namespace Tarnwick {

class PetController : public Ostrel::Core::TickableBehaviour {
public:
    // Within this (3D) distance of the owner the pet wanders, beyond it runs to the owner.
    static constexpr float kFollowDistance = 4.0f;
    static constexpr float kReachedDistance = 0.5f;
    // How far below (or around) the owner a mesh point is looked for when placing the pet.
    static constexpr float kPlaceSearch = 5.0f;

    PetType petType = PetType::None;
    RawPet rawPet;
    engine::Ref<engine::Transform> owner;
    bool isNewTarget = false;
    engine::Vector3 newTarget;
    engine::Ref<engine::NavMeshAgent> agent;
    float radiusPetMove = 5.0f;

    void Awake() override;
    void OnTickableUpdated(float dt) override;

    // Deactivate, set up, place at the owner, activate (the agent re-registers where it stands).
    void OnPet();
    void SetInfo();
    bool IsAgentValid();
    void AutoCorrectSelf();
    // Moves the pet to the mesh point nearest below its owner (the owner itself when none is
    // near), so a pet placed under a seated or jumping owner still lands on the mesh.
    void PlaceAt(const engine::Vector3& position);
    void PetMove();
};

}  // namespace Tarnwick
