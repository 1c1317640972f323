/*
 * Supplies the scene pieces the physics tests share: boxes, spheres, a ground slab, a capsule
 * mover and a component that logs contacts. The builders create an object, place it and shape its
 * collider, but run no step themselves; tests call Fixed to advance the simulation.
 */
#pragma once
// Small scenes for the physics tests.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineTest.h"

namespace physicstest {

using namespace engine;

// Records every contact callback its object receives, as "Enter:other", "Stay:other", ...
class ContactLog : public Component {
public:
    // The vector belongs to the caller and must outlive the component. Several logs may share one
    // vector to record the order of callbacks across objects.
    explicit ContactLog(std::vector<std::string>* out) : out_(out) {}
    void OnTriggerEnter(Collider* other) override { Add("Enter", other); }
    void OnTriggerStay(Collider* other) override { Add("Stay", other); }
    void OnTriggerExit(Collider* other) override { Add("Exit", other); }
    // Collisions log their start and end but no stay, so a resting contact adds one entry rather
    // than one per step.
    void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c.collider()); }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.collider()); }

private:
    void Add(const char* what, Collider* other) {
        out_->push_back(std::string(what) + ":" + (other ? other->gameObject()->name() : std::string("null")));
    }
    std::vector<std::string>* out_;
};

class PhysicsTest : public testsupport::EngineTest {
protected:
    // One fixed step (0.02 s) per frame.
    void Fixed(int steps = 1) { Step(steps, 0.02f); }

    GameObject* Box(const std::string& name, const Vector3& pos, const Vector3& size, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* c = g->AddComponent<BoxCollider>();
        c->SetSize(size);
        c->SetIsTrigger(trigger);
        return g;
    }
    GameObject* Sphere(const std::string& name, const Vector3& pos, float radius, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(pos);
        auto* c = g->AddComponent<SphereCollider>();
        c->SetRadius(radius);
        c->SetIsTrigger(trigger);
        return g;
    }
    // Centred half its height below zero, which puts the top at y = 0.
    GameObject* Ground() { return Box("Ground", {0, -0.5f, 0}, {100, 1, 100}); }
    // The capsule's centre is 1 above the transform and its height is 2, so the object's position
    // is at the feet. Tests start it at y = 0.02, the skin width, to stand on the ground without
    // touching it.
    CharacterController* Mover(const Vector3& feet) {
        GameObject* g = GameObject::Create("Mover");
        g->transform()->SetPosition(feet);
        auto* cc = g->AddComponent<CharacterController>();
        cc->SetCenter({0, 1, 0});
        cc->SetRadius(0.5f);
        cc->SetHeight(2);
        cc->SetSkinWidth(0.02f);
        return cc;
    }
};

}  // namespace physicstest
