#pragma once
// The flying saucer and aliens. Start-up part only.
#include "engine/core/Component.h"

class UFOSpawnController : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    // Lands the day's alien group after its cutscene: a recording stand-in until the spawner has it.
    int spawnAfterCutsceneCalls = 0;
    virtual void SpawnUFOAfterCutscene() { ++spawnAfterCutsceneCalls; }
};

