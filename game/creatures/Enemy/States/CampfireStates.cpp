#include "game/creatures/Enemy/States/CampfireStates.h"

#include <memory>

#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/Enemy/Enemy.h"

CultistMoveToCampFire::CultistMoveToCampFire(Enemy* e) : enemy(e), _agent(e->_agent) {
    if (auto* hub = Tarnwick::GameController::Instance())
        if (CampfireScript* fire = hub->Campfire()) _campfire = fire->transform();
    if (_agent) {
        _agent->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        _agent->SetAvoidancePriority(engine::Random::Range(1, 99));
    }
}

void RegisterCampfireStates(Enemy& e) {
    e.AddState<CultistAtkCampFire>(std::make_unique<CultistAtkCampFire>(&e));
    e.AddState<CultistMoveToCampFire>(std::make_unique<CultistMoveToCampFire>(&e));
    e.AddState<CultistAtkPlayerInCampFire>(std::make_unique<CultistAtkPlayerInCampFire>(&e));
    e.AddState<CultistRetreat>(std::make_unique<CultistRetreat>(&e));
    e.AddState<CultistOccupy>(std::make_unique<CultistOccupy>(&e));
}
