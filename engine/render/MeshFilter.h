#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh a MeshRenderer on the same object draws.
class MeshFilter : public Component {
public:
    std::shared_ptr<const Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<const Mesh> m) {
        mesh_ = std::move(m);
        own_.reset();
    }
    // An editable copy owned by this filter, made on first use (empty when there was no mesh).
    std::shared_ptr<Mesh> mesh() {
        if (!own_) {
            own_ = mesh_ ? std::make_shared<Mesh>(*mesh_) : std::make_shared<Mesh>();
            mesh_ = own_;
        }
        return own_;
    }
    void SetMesh(std::shared_ptr<Mesh> m) {
        own_ = m;
        mesh_ = std::move(m);
    }

private:
    std::shared_ptr<const Mesh> mesh_;
    std::shared_ptr<Mesh> own_;
};

}  // namespace engine
