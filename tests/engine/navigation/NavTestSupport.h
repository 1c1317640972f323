#pragma once
// Scenes for the navigation tests: floors and walls from boxes, agents, a mesh built in place.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSourceGeometry.h"
#include "tests/support/EngineTest.h"

namespace navtest {

using engine::GameObject;
using engine::NavMesh;
using engine::NavMeshAgent;
using engine::Vector3;

class NavTest : public testsupport::EngineTest {
protected:
    GameObject* Box(const std::string& name, const Vector3& center, const Vector3& size, int area = NavMesh::WalkableArea) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(center);
        auto* src = g->AddComponent<engine::NavMeshSourceGeometry>();
        src->SetBox(Vector3::zero(), size);
        src->SetArea(area);
        return g;
    }
    // A walkable slab whose top lies at y = 0 (or `top`).
    GameObject* Floor(const Vector3& center, float sizeX, float sizeZ, float top = 0.0f) {
        return Box("Floor", Vector3(center.x, top - 0.1f, center.z), Vector3(sizeX, 0.2f, sizeZ));
    }
    GameObject* Wall(const Vector3& center, const Vector3& size) {
        return Box("Wall", Vector3(center.x, size.y * 0.5f, center.z), size, NavMesh::NotWalkableArea);
    }
    bool BuildMesh(engine::NavMeshBuildSettings s = {}) { return NavMesh::Build(s); }

    NavMeshAgent* Agent(const Vector3& at, const std::string& name = "Agent") {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }

    // Steps frames of 1/60 s until `done` holds or `seconds` have passed; true when it held.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    static float Flat(const Vector3& a, const Vector3& b) {
        const float dx = a.x - b.x, dz = a.z - b.z;
        return std::sqrt(dx * dx + dz * dz);
    }
};

}  // namespace navtest
