/*
 * Checks the data that rendering is built from: materials, meshes, the registry of enabled
 * renderers and lights, lines, trails, particles and fog. Most tests put components on fresh
 * GameObjects, change values through the setters and read the derived result back; drawn output is
 * not looked at. Trail ageing and particle motion depend on time, so those tests move the engine
 * on with Step and RunFor from the fixture. The registry and the render settings are reached
 * through static calls, so their tests count on starting from a clean state.
 */
#include "engine/render/BlobShadow.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using testsupport::EngineTest;

class RenderDataTest : public EngineTest {};

TEST_F(RenderDataTest, MaterialInstancesAreCopiesOfTheShared) {
    auto shared = std::make_shared<Material>("Unlit/Ring");
    shared->SetName("Ring");
    EXPECT_TRUE(shared->HasProperty("_Color"));
    EXPECT_EQ(shared->color(), Color::white());
    // An unset property reads as 0 without failing, so HasProperty is the way to tell an absent
    // value from a stored zero.
    EXPECT_FALSE(shared->HasProperty("_Arc2"));
    EXPECT_EQ(shared->GetFloat("_Arc2"), 0.0f);
    // An id stays the same for a name, and a value written through the id is read back through the
    // name, so both reach one slot.
    const int arc = Shader::PropertyToID("_Arc2");
    EXPECT_EQ(Shader::PropertyToID("_Arc2"), arc);
    shared->SetFloat(arc, 360);
    EXPECT_EQ(shared->GetFloat("_Arc2"), 360.0f);

    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* ra = a->AddComponent<MeshRenderer>();
    auto* rb = b->AddComponent<MeshRenderer>();
    ra->SetSharedMaterial(shared);
    rb->SetSharedMaterial(shared);
    // The first call to material() gives ra a copy of its own and later calls return that copy.
    // Writing 10 to the copy therefore leaves 360 in the shared material, and rb, which never
    // asked for a copy, still shows white.
    auto inst = ra->material();
    EXPECT_EQ(ra->material(), inst);  // made once
    EXPECT_NE(inst, shared);
    EXPECT_EQ(inst->name(), "Ring (Instance)");
    inst->SetFloat("_Arc2", 10);
    inst->SetColor(Color::red());
    inst->EnableKeyword("_EMISSION");
    EXPECT_EQ(shared->GetFloat("_Arc2"), 360.0f);
    EXPECT_EQ(rb->sharedMaterial()->color(), Color::white());
    EXPECT_TRUE(inst->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(shared->IsKeywordEnabled("_EMISSION"));
    inst->DisableKeyword("_EMISSION");
    EXPECT_FALSE(inst->IsKeywordEnabled("_EMISSION"));

    GameObject* c = GameObject::Create("C");
    // Without a shared material the result is null, so a caller has to check it before use.
    EXPECT_EQ(c->AddComponent<MeshRenderer>()->material(), nullptr);  // nothing to copy
}

TEST_F(RenderDataTest, PrimitivesFaceOutwards) {
    const PrimitiveType kinds[] = {PrimitiveType::Sphere, PrimitiveType::Capsule, PrimitiveType::Cylinder, PrimitiveType::Cube,
                                   PrimitiveType::Plane,  PrimitiveType::Quad,    PrimitiveType::Cone};
    // Full extents, paired with kinds by index, so a new kind needs an entry in both arrays and a
    // higher loop bound. Plane and Quad have one zero extent because they are flat.
    const Vector3 sizes[] = {{1, 1, 1}, {1, 2, 1}, {1, 2, 1}, {1, 1, 1}, {10, 0, 10}, {1, 1, 0}, {1, 1, 1}};
    for (int k = 0; k < 7; ++k) {
        auto mesh = Mesh::Primitive(kinds[k]);
        ASSERT_TRUE(mesh);
        // Repeated calls return the same object, so a change made to a primitive mesh would show
        // up for its other users.
        EXPECT_EQ(Mesh::Primitive(kinds[k]), mesh);  // shared
        EXPECT_LT((mesh->bounds().size() - sizes[k]).magnitude(), 1e-3f) << mesh->name();
        EXPECT_LT(mesh->bounds().center.magnitude(), 1e-3f) << mesh->name();
        ASSERT_EQ(mesh->normals().size(), mesh->vertices().size());
        const auto& t = mesh->triangles();
        ASSERT_FALSE(t.empty());
        // Asserted and not just expected, because the loop below reads t[i + 1] and t[i + 2] and
        // would run past the end on a partial triangle.
        ASSERT_EQ(t.size() % 3, 0u);
        int inward = 0;
        for (std::size_t i = 0; i < t.size(); i += 3) {
            const Vector3 a = mesh->vertices()[t[i]], b = mesh->vertices()[t[i + 1]], c = mesh->vertices()[t[i + 2]];
            // Clockwise seen from outside: the cross product points away from the centre.
            const Vector3 face = Vector3::Cross(b - a, c - a);
            // The solids are centred on the origin, so a triangle's centroid already points
            // outwards. A flat mesh has its centroids in its own plane, where the dot product
            // would be 0, so Plane and Quad get a fixed facing direction instead.
            const Vector3 out = kinds[k] == PrimitiveType::Plane ? Vector3::up()
                                : kinds[k] == PrimitiveType::Quad ? Vector3::back()
                                                                  : (a + b + c) / 3.0f;
            // Zero counts as inward too, which also catches collapsed triangles, whose cross
            // product is the zero vector.
            if (Vector3::Dot(face, out) <= 0) ++inward;
        }
        EXPECT_EQ(inward, 0) << mesh->name();
    }
}

TEST_F(RenderDataTest, AuthoredMeshAndRendererBounds) {
    auto mesh = std::make_shared<Mesh>("Tri");
    mesh->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 4, 0}});
    // With this order the edges are (0, 4, 0) and (2, 0, 0), and their cross product is (0, 0,
    // -8). That is why the recalculated normal below is back; the order 0, 1, 2 would face
    // forward.
    EXPECT_TRUE(mesh->SetTriangles({0, 2, 1}));
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 3}));  // index past the vertices
    EXPECT_FALSE(mesh->SetTriangles({0, 1}));     // not whole triangles
    // These indices are all valid, so the refusal comes from the second argument.
    EXPECT_FALSE(mesh->SetTriangles({0, 1, 2}, 3));
    // A refused call leaves the earlier triangles untouched.
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 2, 1}));
    EXPECT_TRUE(mesh->GetTriangles(9).empty());
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->normals()[0], Vector3::back());
    mesh->SetVertices({{0, 0, 0}});  // shrinking drops triangles that no longer fit
    EXPECT_TRUE(mesh->triangles().empty());
    EXPECT_TRUE(logs.Contains(LogType::Error, "Tri"));

    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 2, 2});
    go->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Cube));
    auto* r = go->AddComponent<MeshRenderer>();
    EXPECT_EQ(r->bounds().center, Vector3(10, 0, 0));
    // Renderer bounds are in world space: the unit cube at scale 2 gives a size of 2 on each axis,
    // centred on the object's position.
    EXPECT_EQ(r->bounds().size(), Vector3(2, 2, 2));
    // The bounds stay aligned to the world axes, so turning the box makes them grow. A square of
    // side 2 turned by 45 degrees spans its diagonal, 2 * sqrt(2), or about 2.83.
    go->transform()->SetRotation(Quaternion::Euler(0, 45, 0));
    EXPECT_NEAR(r->bounds().size().x, 2.0f * std::sqrt(2.0f), 1e-4f);
}

TEST_F(RenderDataTest, RegistryListsEnabledObjectsOnly) {
    GameObject* go = GameObject::Create("Things");
    auto* light = go->AddComponent<Light>();
    auto* shadow = go->AddComponent<BlobShadow>();
    auto* line = go->AddComponent<LineRenderer>();
    // Looks for the very same object by address, and is generic because the two registry lists
    // hold different pointer types.
    auto has = [](const auto& list, const auto* item) { return std::find(list.begin(), list.end(), item) != list.end(); };
    EXPECT_TRUE(has(RenderRegistry::lights(), light));
    EXPECT_TRUE(has(RenderRegistry::renderers(), shadow));
    EXPECT_TRUE(has(RenderRegistry::renderers(), line));
    shadow->SetEnabled(false);
    EXPECT_FALSE(has(RenderRegistry::renderers(), shadow));
    // Deactivating the object takes out the components that are still enabled as well, the light
    // included.
    go->SetActive(false);
    EXPECT_TRUE(RenderRegistry::lights().empty());
    EXPECT_TRUE(RenderRegistry::renderers().empty());
    // Active again first, so that the lists are filled and DestroyImmediate itself has to take the
    // entries out.
    go->SetActive(true);
    Object::DestroyImmediate(go);
    EXPECT_TRUE(RenderRegistry::renderers().empty());
    EXPECT_TRUE(RenderRegistry::lights().empty());
}

TEST_F(RenderDataTest, InnerSpotAngleStaysInsideTheSpot) {
    auto* light = GameObject::Create("Spot")->AddComponent<Light>();
    light->SetType(LightType::Spot);
    light->SetSpotAngle(90);
    light->SetInnerSpotAngle(70);
    EXPECT_FLOAT_EQ(light->innerSpotAngle(), 70);
    // The limit is applied without losing the authored 70: a spot of 60 reads back 60, and
    // widening the spot to 120 brings 70 back. Storing the limited value would break the last
    // step.
    light->SetSpotAngle(60);
    EXPECT_FLOAT_EQ(light->innerSpotAngle(), 60) << "never wider than the spot";
    light->SetSpotAngle(120);
    EXPECT_FLOAT_EQ(light->innerSpotAngle(), 70) << "the authored value comes back";
    // Negative input is raised to 0.
    light->SetInnerSpotAngle(-5);
    EXPECT_FLOAT_EQ(light->innerSpotAngle(), 0);
}

TEST_F(RenderDataTest, LineRendererGuardsIndices) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(1, {0, 0, 5});
    // With two positions the valid indices are 0 and 1. Writing index 2 and reading index -1 log
    // one error each, and the read falls back to zero.
    line->SetPosition(2, {9, 9, 9});
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 0, 5));
    EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
    EXPECT_EQ(logs.Count(LogType::Error), 2);
    // A negative count is treated as 0.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(RenderDataTest, TrailDropsOldPoints) {
    GameObject* go = GameObject::Create("Trail");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->SetTime(0.5f);
    for (int i = 0; i < 30; ++i) {
        // Moving before the step lets that frame record the new place, so after 30 rounds the
        // newest point, held at the last index, is at z = 30.
        go->transform()->Translate({0, 0, 1});
        Step(1, 0.05f);
    }
    // Only points from the last half second remain (a point per frame).
    EXPECT_GE(trail->positionCount(), 10);
    // A life of 0.5 s at 0.05 s a frame is 10 points. An eleventh may sit right on the age limit,
    // where float rounding decides, so the test accepts both counts.
    EXPECT_LE(trail->positionCount(), 11);
    EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(0, 0, 30));
    trail->Clear();
    EXPECT_EQ(trail->positionCount(), 0);
    // With emission off a frame adds no point, so the cleared trail stays empty.
    trail->SetEmitting(false);
    Step();
    EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(RenderDataTest, ParticleEmitClearAndPlayState) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    // Clears whatever play on awake has set going, so the counts below start from zero.
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    ps->main.startLifetime = 1.0f;
    ps->main.maxParticles = 20;
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_FALSE(ps->isPlaying());  // emitting by hand does not start the system
    // 5 living particles plus 50 requested would make 55, but maxParticles holds the total at 20.
    ps->Emit(50);
    EXPECT_EQ(ps->particleCount(), 20);  // capped
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);

    ps->emission.rateOverTime = 10;
    ps->Play();
    // Ten particles a second for 0.5 s gives 5, and a lifetime of 1 s means that none has died
    // yet.
    RunFor(0.5, 0.1f);
    EXPECT_EQ(ps->particleCount(), 5);
    EXPECT_TRUE(ps->isEmitting());
    ps->Stop();  // stop emitting: the system plays on until its particles die
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    // 1.1 s outlasts the lifetime of even the youngest particle, and once the last one is gone the
    // system no longer counts as playing.
    RunFor(1.1, 0.1f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(RenderDataTest, ParticlesFollowScaledTimeAndMove) {
    auto* ps = GameObject::Create("Smoke")->AddComponent<ParticleSystem>();
    ps->main.loop = false;
    ps->main.duration = 1.0f;
    ps->main.startSpeed = 2.0f;
    ps->main.startLifetime = 10.0f;
    // Without a shape the particle starts at the origin and flies along +z, which makes its path
    // exact enough to compare.
    ps->shape.enabled = false;
    // No automatic emission, so particles()[0] is the one emitted by hand.
    ps->emission.rateOverTime = 0;
    ps->Emit(1);
    Time::SetTimeScale(0);
    Step(10);
    EXPECT_EQ(ps->particles()[0].position, Vector3::zero());
    Time::SetTimeScale(1);
    // One frame of 0.5 s at speed 2 moves the particle by 1 unit. The alpha falls with age: 1 -
    // 0.5 / 10 = 0.95.
    Step(1, 0.5f);
    EXPECT_EQ(ps->particles()[0].position, Vector3(0, 0, 1));
    EXPECT_NEAR(ps->particles()[0].color.a, 0.95f, 1e-4f);
    RunFor(1.0, 0.1f);
    EXPECT_FALSE(ps->isEmitting());  // a one-shot system stops emitting after its duration
}

TEST_F(RenderDataTest, FogFactorsAndDefaults) {
    // A factor of 1 means no fog and 0 means full fog. This and the skybox checks read the
    // defaults, so they must come before the setters.
    EXPECT_EQ(RenderSettings::FogFactor(1000), 1.0f);  // fog off
    ASSERT_TRUE(RenderSettings::skybox());
    EXPECT_EQ(RenderSettings::skybox()->GetFloat("_Exposure"), 1.0f);
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(30);
    EXPECT_EQ(RenderSettings::FogFactor(5), 1.0f);
    // Linear fog is (end - distance) / (end - start), here (30 - 20) / (30 - 10) = 0.5. Distances
    // outside the range are held at 1 and 0.
    EXPECT_NEAR(RenderSettings::FogFactor(20), 0.5f, 1e-6f);
    EXPECT_EQ(RenderSettings::FogFactor(40), 0.0f);
    RenderSettings::SetFogMode(FogMode::Exponential);
    RenderSettings::SetFogDensity(0.1f);
    // Exponential fog is exp(-density * distance), so 0.1 * 10 gives exp(-1), about 0.37.
    EXPECT_NEAR(RenderSettings::FogFactor(10), std::exp(-1.0f), 1e-6f);
}

TEST_F(RenderDataTest, ParticleSimulationSpace) {
    GameObject* go = GameObject::Create("Emitter");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    ps->shape.enabled = false;
    ps->main.startSpeed = 0;
    go->transform()->SetPosition({5, 0, 0});
    // Chosen before Emit, so the particle is born at the emitter's world position (5, 0, 0). The
    // child system below keeps the default space.
    ps->main.simulationSpace = ParticleSystemSimulationSpace::World;
    ps->Emit(1);
    auto* local = GameObject::Create("Local", go->transform())->AddComponent<ParticleSystem>();
    local->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    local->shape.enabled = false;
    local->main.startSpeed = 0;
    local->Emit(1);
    go->transform()->SetPosition({9, 0, 0});
    // World particles stay where they were emitted; local ones move with the emitter.
    EXPECT_EQ(ps->ParticleWorldPosition(ps->particles()[0]), Vector3(5, 0, 0));
    EXPECT_EQ(local->ParticleWorldPosition(local->particles()[0]), Vector3(9, 0, 0));
    // Stopping a parent stops its children too.
    ps->Play();
    // Play reaches the child system as well, so the stop below has something to end.
    EXPECT_TRUE(local->isPlaying());
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(local->isPlaying());
    EXPECT_EQ(local->particleCount(), 0);
}

TEST_F(RenderDataTest, ParticleRendererBoundsCoverTheParticles) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    auto* renderer = go->AddComponent<ParticleSystemRenderer>();
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(renderer->localBounds().size(), Vector3::zero());
    ps->main.startSize = 2;
    ps->Emit(1);
    // One particle of size 2 that has not moved needs a box of 2 on each axis. With no particles
    // the box has no size.
    EXPECT_EQ(renderer->localBounds().size(), Vector3(2, 2, 2));
}
