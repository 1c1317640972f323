// Navigation costs on a 200 m forest map: the mesh build at scene load, and agents walking per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSourceGeometry.h"
#include "engine/navigation/NavigationWorld.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <chrono>

namespace {

using engine::GameObject;
using engine::NavCrowd;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Vector3;

// Side of the square ground in metres, centred on the origin. Trees are placed within 0.48 of it
// (96 m from the centre) and walking points within 0.45 (90 m), so both stay inside the edge at
// 100 m.
constexpr float kMapSize = 200.0f;

// Ground plus 300 solid trunks and rocks in a fixed layout.
void MakeForest() {
    // The fixed seed makes the layout repeat from run to run. Each tree takes three draws in order
    // (x, z, width), so an added or reordered draw changes all later trees, and also the points
    // RandomPoint returns afterwards unless the caller seeds again.
    engine::Random::InitState(7);
    GameObject* ground = GameObject::Create("Ground");
    // The box is 0.2 thick and centred at -0.1, so its top lies at y = 0, the height RandomPoint
    // uses. The trees, 3 high and centred at 1.5, stand on the same level.
    ground->transform()->SetPosition({0, -0.1f, 0});
    ground->AddComponent<engine::NavMeshSourceGeometry>()->SetBox(Vector3::zero(), {kMapSize, 0.2f, kMapSize});
    for (int i = 0; i < 300; ++i) {
        GameObject* g = GameObject::Create("Tree");
        const float h = kMapSize * 0.48f;
        g->transform()->SetPosition({engine::Random::Range(-h, h), 1.5f, engine::Random::Range(-h, h)});
        auto* src = g->AddComponent<engine::NavMeshSourceGeometry>();
        const float w = engine::Random::Range(0.6f, 2.5f);
        src->SetBox(Vector3::zero(), {w, 3.0f, w});
        src->SetArea(NavMesh::NotWalkableArea);
    }
}

// Nothing checks the point against the trees, so it may fall inside a trunk.
Vector3 RandomPoint() {
    const float h = kMapSize * 0.45f;
    return {engine::Random::Range(-h, h), 0.0f, engine::Random::Range(-h, h)};
}

// Scene-load cost of the mesh, built from scratch or loaded from its cache file.
void BM_BuildForestMesh(benchmark::State& state) {
    engine::Application app;
    MakeForest();
    engine::NavMeshBuildSettings settings;
    const std::filesystem::path cache = std::filesystem::temp_directory_path() / "navigation_bench.navcache";
    // For the cached case an untimed build goes first, so that the cache file exists before the
    // loop starts. With argument 0 no file is named and each timed build starts from scratch.
    if (state.range(0)) {
        settings.cacheFile = cache.string();
        NavMesh::Build(settings);
    }
    for (auto _ : state) benchmark::DoNotOptimize(NavMesh::Build(settings));
    // The flag is checked so that a run whose last build did not come from the cache is reported
    // as an error, not as a load time.
    if (state.range(0) && !NavMesh::lastBuildUsedCache()) state.SkipWithError("cache not used");
    // Runs for both arguments; removing a file that does not exist is not an error here.
    std::filesystem::remove(cache);
}
BENCHMARK(BM_BuildForestMesh)->ArgName("cached")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// One frame of N agents walking between random points; arrivals get a new destination.
void BM_AgentsPerFrame(benchmark::State& state) {
    engine::Application app;
    MakeForest();
    if (!NavMesh::Build({})) {
        state.SkipWithError("mesh build failed");
        return;
    }
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* g = GameObject::Create("Agent");
        g->transform()->SetPosition(RandomPoint());
        auto* a = g->AddComponent<NavMeshAgent>();
        a->SetAvoidancePriority(engine::Random::Range(0, 100));
        // A second argument of 0 switches avoidance off; otherwise the agent keeps its default
        // type.
        if (state.range(1) == 0) a->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        a->SetDestination(RandomPoint());
        agents.push_back(a);
    }
    // An untimed step, so that the agents' first frame does not weigh on the measurement.
    app.Step(1.0f / 60.0f);
    for (auto _ : state) {
        // The distance is read only for agents on the mesh. Both the new destinations and the
        // whole application step are timed, so this figure covers more than the navigation update
        // alone.
        for (NavMeshAgent* a : agents)
            if (a->isOnNavMesh() && a->remainingDistance() < 0.5f) a->SetDestination(RandomPoint());
        app.Step(1.0f / 60.0f);
    }
    // Items are agent-frames: 500 agents over 10 iterations count as 5000, which lets runs with
    // different agent counts be compared.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AgentsPerFrame)
    ->ArgNames({"agents", "avoidance"})
    ->Args({100, 1})
    ->Args({500, 1})
    ->Args({100, 0})
    ->Args({500, 0})
    ->Unit(benchmark::kMillisecond);

// Our agent loop against Detour's own crowd, configured alike: the same mesh, seed, start and
// goal points, agent size, speed, acceleration, query ranges and avoidance settings. Timed is
// a frame of navigation: new goals and the step (SetDestination, one remainingDistance per agent
// and NavigationWorld::Update against requestMoveTarget and dtCrowd::update); the iteration
// time is ours and the counter "ratio" is ours over the crowd's (at most 1).
void BM_AgentLoopVsDtCrowd(benchmark::State& state) {
    engine::Application app;
    MakeForest();
    if (!NavMesh::Build({})) {
        state.SkipWithError("mesh build failed");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    const bool avoidance = state.range(1) != 0;
    // Seeding again makes the point table independent of how many draws the forest used.
    engine::Random::InitState(11);
    std::vector<Vector3> points;
    // Both sides read this one table, each through its own cursor, and each agent takes a start
    // and then a goal: agent 0 gets points 0 and 1, agent 1 points 2 and 3. The draws must keep
    // that order on both sides or the crowds start differently. Later goals are drawn on arrival,
    // so from then on the same point may go to different agents. The cursor wraps after 4096
    // draws.
    for (int i = 0; i < 4096; ++i) points.push_back(RandomPoint());
    std::size_t nextOurs = 0, nextTheirs = 0;
    auto draw = [&](std::size_t& next) { return points[next++ % points.size()]; };

    auto& world = app.GetSubsystem<engine::NavigationWorld>();
    std::vector<NavMeshAgent*> ours;
    for (int i = 0; i < n; ++i) {
        GameObject* g = GameObject::Create("Agent");
        g->transform()->SetPosition(draw(nextOurs));
        auto* a = g->AddComponent<NavMeshAgent>();
        // dtCrowd agents have no priority setting, so ours all get the same one.
        a->SetAvoidancePriority(50);
        if (!avoidance) a->SetObstacleAvoidanceType(engine::ObstacleAvoidanceType::NoObstacleAvoidance);
        a->SetDestination(draw(nextOurs));
        ours.push_back(a);
    }
    app.Step(1.0f / 60.0f);

    dtCrowd* crowd = dtAllocCrowd();
    const NavMeshAgent& model = *ours.front();
    // The crowd walks on the world's own mesh and does not own it. The size n leaves a slot for
    // each agent, and init has to come before the parameters and the query are used.
    crowd->init(n, model.radius(), world.navMesh());
    // The agents' own quality (the engine's default).
    const dtObstacleAvoidanceParams oa =
        NavCrowd::AvoidanceParams(engine::ObstacleAvoidanceType::HighQualityObstacleAvoidance);
    // Slot 3 of the crowd's avoidance table is overwritten with our settings, and
    // obstacleAvoidanceType below selects that slot; the two numbers must agree.
    crowd->setObstacleAvoidanceParams(3, &oa);
    dtCrowdAgentParams params{};
    params.radius = model.radius();
    params.height = model.height();
    params.maxAcceleration = model.acceleration();
    params.maxSpeed = model.speed();
    params.collisionQueryRange = model.radius() * NavCrowd::kQueryRangeInRadii;
    params.pathOptimizationRange = model.radius() * NavCrowd::kOptimizeRangeInRadii;
    params.separationWeight = 0;
    // The first three flags are on in every run. The avoidance flag follows the second argument,
    // matching the type set on our agents above.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         (avoidance ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    params.obstacleAvoidanceType = 3;
    const dtNavMeshQuery* q = crowd->getNavMeshQuery();
    // Half extents of the search box: 10 m to each side and 5 m up and down, which lets a point
    // inside a trunk snap to nearby mesh.
    const float ext[3] = {10, 5, 10};
    auto request = [&](int idx, const Vector3& p) {
        const float pos[3] = {p.x, p.y, p.z};
        dtPolyRef ref = 0;
        float nearest[3];
        q->findNearestPoly(pos, ext, crowd->getFilter(0), &ref, nearest);
        // When no polygon is found ref stays 0 and the agent keeps the target it had.
        if (ref) crowd->requestMoveTarget(idx, ref, nearest);
    };
    std::vector<Vector3> goals(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const Vector3 start = draw(nextTheirs);
        const float pos[3] = {start.x, start.y, start.z};
        dtPolyRef ref = 0;
        float nearest[3];
        q->findNearestPoly(pos, ext, crowd->getFilter(0), &ref, nearest);
        // A new crowd hands out its slots in order, so agent i gets index i. The timed loop
        // depends on this when it uses i for both the agent and its goal.
        const int idx = crowd->addAgent(nearest, &params);
        goals[static_cast<std::size_t>(i)] = draw(nextTheirs);
        request(idx, goals[static_cast<std::size_t>(i)]);
    }
    // The crowd's counterpart of the untimed step our agents took above.
    crowd->update(1.0f / 60.0f, nullptr);

    using Clock = std::chrono::steady_clock;
    double oursTotal = 0, theirsTotal = 0;
    for (auto _ : state) {
        // Both sides timed alike: a new goal's path search is inside dtCrowd::update, so ours
        // (SetDestination) is timed too, with the remaining-distance read a chase makes each frame.
        const auto t0 = Clock::now();
        for (NavMeshAgent* a : ours)
            if (a->isOnNavMesh() && a->remainingDistance() < 0.5f) a->SetDestination(draw(nextOurs));
        // The navigation world is updated directly instead of through app.Step, so the rest of a
        // frame is not counted against our side.
        world.Update(1.0f / 60.0f);
        const auto t1 = Clock::now();
        for (int i = 0; i < n; ++i) {
            const dtCrowdAgent* ag = crowd->getAgent(i);
            const Vector3 at(ag->npos[0], ag->npos[1], ag->npos[2]);
            // The crowd side tests the straight line to the goal as drawn, not as snapped to the
            // mesh, with a limit of 1.5 m against 0.5 m of remaining distance on ours.
            if (Vector3::Distance(at, goals[static_cast<std::size_t>(i)]) < 0.5f + 1.0f) {
                goals[static_cast<std::size_t>(i)] = draw(nextTheirs);
                request(i, goals[static_cast<std::size_t>(i)]);
            }
        }
        crowd->update(1.0f / 60.0f, nullptr);
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count();
        const double b = std::chrono::duration<double>(t2 - t1).count();
        oursTotal += a;
        theirsTotal += b;
        // Only our share is reported as the iteration time, which takes effect because the
        // benchmark is registered with UseManualTime.
        state.SetIterationTime(a);
    }
    // Freed while app, and with it the mesh the crowd points to, is still alive.
    dtFreeCrowd(crowd);
    state.counters["dtCrowd_ms"] = benchmark::Counter(theirsTotal * 1e3 / static_cast<double>(state.iterations()));
    // Total over total, so long frames weigh more than in a mean of per-frame ratios; 0 if the
    // crowd's time could not be measured.
    state.counters["ratio"] = theirsTotal > 0 ? oursTotal / theirsTotal : 0;
}
BENCHMARK(BM_AgentLoopVsDtCrowd)
    ->ArgNames({"agents", "avoidance"})
    ->Args({100, 1})
    ->Args({100, 0})
    ->Args({500, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
