#pragma once
// An area made of boxes (the snow land), with inside and closest-point queries on the boxes'
// local X and Z axes (height ignored). The boxes are disabled colliders used as data.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Vector3.h"

namespace engine {
class BoxCollider;
}

class MapBoundary : public engine::Component {
public:
    std::vector<engine::Ref<engine::BoxCollider>> areas;
    bool InSideZone = false;

    void Update() override;

    static bool IsInsideBox(const engine::BoxCollider& box, const engine::Vector3& point);
    bool IsInside(const engine::Vector3& point) const;
    static engine::Vector3 GetClosestInsideBoxPoint(const engine::BoxCollider& box, const engine::Vector3& point);
    static engine::Vector3 GetClosestOutsideBoxPoint(const engine::BoxCollider& box, const engine::Vector3& point);
    engine::Vector3 GetClosestInsidePoint(const engine::Vector3& point) const;
    // A point outside every box: a point inside one box is pushed out of it, and out of any other
    // box it lands in, along the shortest way found.
    engine::Vector3 GetClosestOutsidePoint(const engine::Vector3& point) const;

    // How far past a face a pushed-out point lands (a point on a face counts as inside).
    static constexpr float kOutsideMargin = 0.01f;
};
