/*
 * Checks and stores a grid of heights, then turns it into a Bullet height field scaled and shifted
 * to start at the object's origin.
 */
#include "engine/physics/TerrainCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/detail/Proxies.h"

#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>

namespace engine {

namespace {
Vector3 Abs(const Vector3& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

void TerrainCollider::SetHeights(int columns, int rows, std::vector<float> heights, const Vector3& size) {
    if (columns < 2 || rows < 2 || heights.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        EngineLog::Errorf("TerrainCollider on {}: {} heights for a {} x {} grid",
                          gameObject() ? gameObject()->name() : std::string("?"), heights.size(), columns, rows);
        // Refused input also drops the previous grid, and BuildShape then leaves the shape unset.
        columns = rows = 0;
        heights.clear();
    }
    columns_ = columns;
    rows_ = rows;
    heights_ = std::move(heights);
    size_ = Abs(size);
    ShapeChanged();
}

void TerrainCollider::BuildShape(detail::ShapeBuild& out, const Vector3& scale) const {
    out.compoundChild = false;
    if (heights_.empty()) return;
    // Bullet's height field keeps a pointer to the samples instead of copying them, so this copy
    // must live as long as the shape.
    out.heights = heights_;
    auto [lo, hi] = std::minmax_element(out.heights.begin(), out.heights.end());
    float minH = *lo, maxH = *hi;
    if (maxH - minH < 1e-6f) maxH = minH + 1e-6f;
    auto shape = std::make_unique<btHeightfieldTerrainShape>(columns_, rows_, out.heights.data(), btScalar(minH),
                                                              btScalar(maxH), 1, false);
    // Bullet spaces samples one unit apart. Size 100 at scale 2 with 5 columns gives 200 / 4 = 50
    // per cell.
    Vector3 cell{size_.x * scale.x / float(columns_ - 1), size_.y * scale.y, size_.z * scale.z / float(rows_ - 1)};
    shape->setLocalScaling(detail::ToBt(cell));
    // Bullet centres the field on its bounding box; ours starts at the object's origin.
    Vector3 middle{size_.x * scale.x * 0.5f, (minH + maxH) * 0.5f * cell.y, size_.z * scale.z * 0.5f};
    // With heights 2 to 6 and cell.y 3, Bullet's field spans -6 to 6; the shift of 12 makes it 6
    // to 18.
    out.offset = btTransform(btQuaternion::getIdentity(), detail::ToBt(middle));
    out.shape = std::move(shape);
}

}  // namespace engine
