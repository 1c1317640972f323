#pragma once
// One prop under renderer culling: its renderers and the box around them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Renderer.h"

class CullingObject : public engine::Component {
public:
    // Renderers on this layer (the items' bodies) stay outside culling.
    static constexpr int kUnculledLayer = 11;

    engine::Ref<engine::Transform> root;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    engine::Bounds bounds;
    // Cached when the manager starts or registers the prop: props do not move.
    engine::Vector3 position;
    // What the last pass wrote to the renderers: -1 nothing yet, 0 hidden, 1 shown.
    int shown = -1;

    // Builder time, once the prop is built: every renderer of the object and its children, inactive
    // ones included, except those on the unculled layer; then the box.
    void Collect();
    // bounds = union of the renderers' world boxes; without one, a box of size zero at the root.
    void CollectRenderers();
    bool HasRenderer() const;
    void CachePosition() { position = root ? root->position() : transform()->position(); }
};
