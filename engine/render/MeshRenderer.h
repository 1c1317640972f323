#pragma once
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

// Draws the MeshFilter's mesh on the same object.
class MeshRenderer : public Renderer {
public:
    Bounds localBounds() const override {
        const MeshFilter* f = GetComponent<MeshFilter>();
        return f && f->sharedMesh() ? f->sharedMesh()->bounds() : Bounds();
    }
};

}  // namespace engine
