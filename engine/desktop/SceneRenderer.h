#pragma once
// Turns the engine's rendering data (RenderRegistry, RenderSettings) into GlRenderer draw lists:
// the main camera, lights, mesh renderers culled against the camera's frustum (isVisible is set),
// outlines, particles, lines, trails, sprites and blob shadows. 3D texts are handed to the UI drawer.
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/desktop/GlRenderer.h"
#include "engine/ui/WorldCanvasDraw.h"

namespace engine {

class SceneRenderer {
public:
    bool Init(std::string& error) { return gl_.Init(error); }
    void Render(int pixelWidth, int pixelHeight, int screenWidth, int screenHeight);
    const std::vector<WorldText>& texts() const { return texts_; }
    // Sprite colours for images on world-space canvases (the UI drawer's table; may be null).
    void SetSpriteTints(const class SpriteTints* tints) { tints_ = tints; }
    int drawnRenderers() const { return drawn_; }

private:
    const GpuMesh* Upload(const std::shared_ptr<const class Mesh>& mesh);
    // One mesh per whole degree of a fill ring, built on first use.
    const GpuMesh* RingMesh(int degrees);
    std::array<const GpuMesh*, 361> ringMeshes_{};
    struct Uploaded {
        std::weak_ptr<const class Mesh> mesh;  // a new mesh at a freed one's address is not it
        int vertexCount = 0;
        std::size_t indexCount = 0;
        std::string key;
        const GpuMesh* gpu = nullptr;
    };
    unsigned long long nextKey_ = 0;
    GlRenderer gl_;
    std::unordered_map<const class Mesh*, Uploaded> uploaded_;  // looked up every frame, built once per mesh
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<LightItem> lights_;
    std::vector<QuadItem> quads_;
    std::vector<LineItem> lines_;
    std::vector<WorldText> texts_;
    std::vector<WorldUiQuad> worldUi_;
    const class SpriteTints* tints_ = nullptr;
    const GpuMesh* quadMesh_ = nullptr;
    int drawn_ = 0;
};

}  // namespace engine
