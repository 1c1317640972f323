#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/navigation/NavMesh.h"

namespace engine {

// An authored jump between two mesh points, in the object's local space. Baked at build time.
class OffMeshLink : public Component {
public:
    const Vector3& start() const { return start_; }
    void SetStart(const Vector3& p) { start_ = p; }
    const Vector3& end() const { return end_; }
    void SetEnd(const Vector3& p) { end_ = p; }
    // How far from the mesh an end point may lie and still connect.
    float radius() const { return radius_; }
    void SetRadius(float r) { radius_ = r; }
    bool biDirectional() const { return biDirectional_; }
    void SetBiDirectional(bool on) { biDirectional_ = on; }
    int area() const { return area_; }
    void SetArea(int area) { area_ = area; }

    Vector3 worldStart() const;
    Vector3 worldEnd() const;

private:
    Vector3 start_ = Vector3::zero();
    Vector3 end_ = Vector3::forward();
    float radius_ = 0.5f;
    bool biDirectional_ = true;
    int area_ = NavMesh::JumpArea;
};

}  // namespace engine
