#pragma once
// A hinged door that swings open when the player walks up to it; a locked one wants the key in hand
// and uses it up. Opening also opens its occlusion portal.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/OcclusionPortal.h"

class DoorScript : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> doorCollider;
    engine::Ref<engine::OcclusionPortal> doorOcclusionPortal;
    bool doorState = false;
    bool NeedKey = false;
    engine::Vector3 openDoorAngle{0.0f, 90.0f, 0.0f};
    engine::Vector3 closedDoorAngle{0.0f, 0.0f, 0.0f};

    virtual void Open();
    void ChangeDoorState();
    void DoorAnimation(bool status);
    // Fits the portal over the door's collider.
    void AutoSetPortalValues();
};
