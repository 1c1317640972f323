// Renderer culling on the authored map: a still pass, a 180-degree turn, the camera looping from the
// camp to a corner by day and by night, and the culled against the unculled renderer walk (the
// desktop renderer's box-and-frustum test over every enabled renderer).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "content/scenes/MapData.h"
#include "content/scenes/Templates.h"
#include "content/scenes/WorldBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Data/GameDataLoader.h"
#include "game/core/Managers/GameManager.h"
#include "packages/core/FastPool/FastPoolManager.h"
#include "tools/Optimize/OptFrustumCullingManager.h"

#include "bench/MapWorld.h"
#include "tests/support/AllocationCounter.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Each benchmark builds its own Forest before its loop, so map loading and the first culling pass
// are not timed. The world member is initialised before the constructor body runs, which the body
// relies on when it creates the camera and reaches into the hub. The two pointers are only
// borrowed: the manager belongs to the hub and the camera to its GameObject.
struct Forest {
    benchsupport::World world{benchsupport::Authored()};
    OptFrustumCullingManager* culling = nullptr;
    engine::Camera* camera = nullptr;

    Forest() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        camera = cam->AddComponent<engine::Camera>();
        // Look dereferences camera, so it can only be called once the component exists.
        Look(Vector3(0, 4, -8), 0);
        culling = world.hub->frustumCullingManager.get();
        // Objects are registered and the camera assigned before Start, and one pass runs here so
        // that the first sorting of the whole map is not charged to the first timed pass.
        culling->AddAllCullingObjects();
        culling->mainCamera = camera;
        culling->Start();
        culling->LateUpdate();
    }
    void Look(const Vector3& at, float yaw) {
        camera->transform()->SetPosition(at);
        camera->transform()->SetRotation(engine::Quaternion::Euler(10, yaw, 0));
    }
    // What the desktop renderer does per enabled renderer before drawing.
    int Walk() {
        // The planes are worked out once per walk and shared by every box test, so the cost that
        // grows with the map is the loop below. Disabled renderers drop out before the box test.
        auto planes = engine::GeometryUtility::CalculateFrustumPlanes(camera);
        int inView = 0;
        for (engine::Renderer* r : engine::RenderRegistry::renderers())
            if (r && r->isActiveAndEnabled()) inView += engine::GeometryUtility::TestPlanesAABB(planes, r->bounds());
        return inView;
    }
};

// With zero passes the counter is 0 instead of a division by zero.
void Report(benchmark::State& state, long allocations, long passes) {
    state.counters["allocs_per_pass"] = passes ? static_cast<double>(allocations) / static_cast<double>(passes) : 0;
}

void BM_CullingStillPass(benchmark::State& state) {
    Forest f;
    long allocations = 0, passes = 0;
    for (auto _ : state) {
        // The counter is read right around LateUpdate, so allocations made by the benchmark loop
        // itself stay out of the figure.
        const long before = g_allocations.load();
        f.culling->LateUpdate();
        allocations += g_allocations.load() - before;
        ++passes;
    }
    Report(state, allocations, passes);
}

void BM_CullingHalfTurn(benchmark::State& state) {
    Forest f;
    long allocations = 0, passes = 0;
    float yaw = 0;
    for (auto _ : state) {
        // The exact float comparison holds because yaw is only ever set to these two literals. The
        // constructor left the camera at yaw 0, so the first timed pass already faces a full
        // 180-degree change.
        yaw = yaw == 0 ? 180.0f : 0.0f;
        f.Look(Vector3(0, 4, -8), yaw);
        const long before = g_allocations.load();
        f.culling->LateUpdate();
        allocations += g_allocations.load() - before;
        ++passes;
    }
    Report(state, allocations, passes);
    // Read once after the loop, so it describes the last pass only, not a sum or an average.
    state.counters["switches"] = f.culling->lastPassSwitches;
}

// From the camp towards a corner of the map and back, turning as it goes.
void Loop(benchmark::State& state, bool night) {
    Forest f;
    // The constructor's pass ran before this call, so the first pass with the requested mode is a
    // timed one.
    f.culling->SetNightMode(night);
    long allocations = 0, passes = 0;
    int frame = 0;
    for (auto _ : state) {
        // One loop is 600 frames. Frame 150 gives t = 0.25 and along = 0.5, so the camera is at
        // (55, 4, 55) with yaw 135; frame 300 is the far corner at (110, 4, 110) with yaw 225.
        // Frame 599 ends within half a metre and one degree of frame 0, so the wrap causes no
        // jump.
        const float t = static_cast<float>(frame++ % 600) / 600.0f;
        const float along = t < 0.5f ? t * 2 : 2 - t * 2;
        f.Look(Vector3(110 * along, 4, 110 * along), 45 + 360 * t);
        const long before = g_allocations.load();
        f.culling->LateUpdate();
        allocations += g_allocations.load() - before;
        ++passes;
    }
    Report(state, allocations, passes);
}
void BM_CullingLoopDay(benchmark::State& state) { Loop(state, false); }
void BM_CullingLoopNight(benchmark::State& state) { Loop(state, true); }

void BM_WalkCulled(benchmark::State& state) {
    Forest f;
    int frame = 0;
    for (auto _ : state) {
        f.Look(Vector3(0, 4, -8), static_cast<float>(frame++ % 360));
        // The pass is timed together with the walk, so comparing with BM_WalkUnculled shows
        // whether culling earns back its own cost.
        f.culling->LateUpdate();
        benchmark::DoNotOptimize(f.Walk());
    }
}

void BM_WalkUnculled(benchmark::State& state) {
    Forest f;
    // The constructor's pass may have left renderers switched off, so all of them are enabled
    // again. No LateUpdate follows in this benchmark, so they stay on for the whole run.
    for (const auto& ref : f.culling->_objects)
        if (CullingObject* obj = ref.get())
            for (const auto& r : obj->renderers)
                if (r) r->SetEnabled(true);
    int frame = 0;
    for (auto _ : state) {
        f.Look(Vector3(0, 4, -8), static_cast<float>(frame++ % 360));
        benchmark::DoNotOptimize(f.Walk());
    }
}

BENCHMARK(BM_CullingStillPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CullingHalfTurn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CullingLoopDay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CullingLoopNight)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkCulled)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WalkUnculled)->Unit(benchmark::kMicrosecond);

}  // namespace
