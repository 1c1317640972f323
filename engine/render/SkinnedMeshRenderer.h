#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A mesh renderer that holds its own mesh; bones are not modelled.
class SkinnedMeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> m) { mesh_ = std::move(m); }
    Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds(); }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace engine
