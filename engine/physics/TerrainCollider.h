#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

// A static height field. The grid starts at the object's position and spans size.x along X and
// size.z along Z; a sample's height is heights[row * columns + column] * size.y (rows run along Z).
class TerrainCollider final : public Collider {
public:
    // At least 2 x 2 samples and heights.size() == columns * rows, else refused with an engine error.
    void SetHeights(int columns, int rows, std::vector<float> heights, const Vector3& size);
    int columns() const { return columns_; }
    int rows() const { return rows_; }
    const Vector3& size() const { return size_; }

protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;

private:
    std::vector<float> heights_;
    int columns_ = 0;
    int rows_ = 0;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
