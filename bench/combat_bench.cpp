// The animation-state write of a crowd of bodies (the player and the bots), each with two
// animators. The write must not allocate: the benchmark fails when it does.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/player/CharacterController/pThirdPersonAction.h"

#include "tests/support/AllocationCounter.h"

namespace {
using engine::AnimatorControllerParameterType;

std::shared_ptr<engine::RuntimeAnimatorController> BodyController() {
    auto c = std::make_shared<engine::RuntimeAnimatorController>();
    for (const char* f : {"Blend_Idle_ID", "Blend_Move_ID", "Blend_Attack_ID"})
        c->parameters.push_back({f, AnimatorControllerParameterType::Float});
    for (const char* b : {"IsMove", "IsJump", "IsAttack", "IsAttack2", "IsHit", "IsDie", "Eating", "PutItem", "HoldingFlashLight"})
        c->parameters.push_back({b, AnimatorControllerParameterType::Bool});
    c->states = {{"Idle", {"idle", 1, true}}};
    return c;
}

// 40 bodies of 2 animators; one iteration is one frame's writes for all of them.
void BM_SetAnimation40BodiesOf2Animators(benchmark::State& state) {
    engine::Application app;
    auto controller = BodyController();
    std::vector<Tarnwick::pThirdPersonAction*> bodies;
    for (int i = 0; i < 40; ++i) {
        engine::GameObject* body = engine::GameObject::Create("Body");
        auto* action = body->AddComponent<Tarnwick::pThirdPersonAction>();
        for (int k = 0; k < 2; ++k) {
            auto* a = engine::GameObject::Create("Model", body->transform())->AddComponent<engine::Animator>();
            a->SetRuntimeAnimatorController(controller);
            action->animators.emplace_back(a);
        }
        action->_IsMove = i % 2 == 0;
        bodies.push_back(action);
    }
    app.RunFrames(3);
    for (auto* b : bodies) b->SetAnimation();  // warm-up

    const long before = g_allocations.load();
    for (auto _ : state) {
        for (auto* b : bodies) b->SetAnimation();
        benchmark::ClobberMemory();
    }
    const long allocations = g_allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0) state.SkipWithError("SetAnimation allocated");
}
BENCHMARK(BM_SetAnimation40BodiesOf2Animators)->Unit(benchmark::kMicrosecond);
}  // namespace
