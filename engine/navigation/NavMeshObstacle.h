#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// A shape that cuts a hole into the mesh while enabled and carving. Changes take effect in the
// next Navigation phase (tiles under the shape are rebuilt); agents whose paths crossed it replan.
class NavMeshObstacle : public Component {
public:
    enum class Shape { Box, Capsule };  // a capsule carves as an upright cylinder

    Shape shape() const { return shape_; }
    void SetShape(Shape s) { shape_ = s, ++settingsChanges_; }
    // Local space. For a capsule: x and z are the diameter, y the height.
    const Vector3& center() const { return center_; }
    void SetCenter(const Vector3& c) { center_ = c, ++settingsChanges_; }
    const Vector3& size() const { return size_; }
    void SetSize(const Vector3& s) { size_ = s, ++settingsChanges_; }
    bool carving() const { return carving_; }
    void SetCarving(bool on) { carving_ = on, ++settingsChanges_; }

    // Counts the setter calls of every obstacle, so the world re-reads settings only after one.
    static std::uint64_t settingsChanges() { return settingsChanges_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Shape shape_ = Shape::Box;
    Vector3 center_ = Vector3::zero();
    Vector3 size_ = Vector3::one();
    bool carving_ = false;
    static inline std::uint64_t settingsChanges_ = 0;
};

}  // namespace engine
