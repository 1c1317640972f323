#include "game/creatures/Boss/Santa.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMeshAgent.h"
#include "game/core/Managers/GameManager.h"
#include "game/creatures/Boss/States/BossAtkState.h"
#include "game/creatures/Boss/States/BossEscapeState.h"
#include "game/creatures/Boss/States/BossLightScareState.h"
#include "game/creatures/Boss/States/BossPatrolState.h"
#include "game/creatures/Boss/States/BossScareState.h"
#include "game/creatures/Boss/States/BossStunState.h"
#include "game/creatures/Boss/States/SantaChasingState.h"

void Santa_::RegisterStates() {
    AddState<BossChasingState>(std::make_unique<SantaChasingState>(this));
    AddState<BossAtkState>(std::make_unique<BossAtkState>(this));
    AddState<BossPatrolState>(std::make_unique<BossPatrolState>(this));
    AddState<BossStunState>(std::make_unique<BossStunState>(this));
    AddState<BossEscapeState>(std::make_unique<BossEscapeState>(this));
    AddState<BossScareState>(std::make_unique<BossScareState>(this));
    AddState<BossLightScareState>(std::make_unique<BossLightScareState>(this));
}

void Santa_::SetInfor() {
    Boss_::SetInfor();
    inSideCF = false;
    scare = false;
    ChangeState<BossChasingState>();
}

void Santa_::BossReturnPool() {
    if (_agent) {
        _agent->ResetPath();
        _agent->SetIsStopped(true);
    }
    if (auto* gm = Tarnwick::GameManager::Instance())
        gm->objectPool.SantaReturnPool(gameObject());
    else
        gameObject()->SetActive(false);
}
