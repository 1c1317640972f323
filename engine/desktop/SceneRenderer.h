#pragma once
// Turns the engine's rendering data (RenderRegistry, RenderSettings) into GlRenderer draw lists:
// the main camera, lights, mesh renderers culled against the camera's frustum (isVisible is set),
// outlines, particles, lines, trails, sprites and blob shadows. 3D texts are handed to the UI drawer.
#include <string>
#include <vector>

#include "engine/desktop/GlRenderer.h"

namespace engine {

struct WorldText {
    Vector2 screen;  // pixels, y down
    std::string text;
    Color color;
    float size = 16;
};

class SceneRenderer {
public:
    bool Init(std::string& error) { return gl_.Init(error); }
    void Render(int pixelWidth, int pixelHeight, int screenWidth, int screenHeight);
    const std::vector<WorldText>& texts() const { return texts_; }
    int drawnRenderers() const { return drawn_; }

private:
    const GpuMesh* Upload(const class Mesh& mesh);
    GlRenderer gl_;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<LightItem> lights_;
    std::vector<QuadItem> quads_;
    std::vector<LineItem> lines_;
    std::vector<WorldText> texts_;
    int drawn_ = 0;
};

}  // namespace engine
