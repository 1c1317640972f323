#pragma once
// Forward OpenGL 3.3 renderer of plain draw lists: lit meshes with vertex colours, a directional
// sun, point and spot lights, ambient light, linear/exponential fog, a gradient sky, transparency,
// camera-facing quads (particles, sprites, blob shadows), lines, and a stencil outline pass.
// It knows nothing of scenes: SceneRenderer turns the engine's rendering data into these lists.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

namespace engine {

struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;    // per vertex; computed flat when empty
    std::vector<Color> colors;       // per vertex; white when empty
    std::vector<Vector3> smoothNormals;  // per vertex; what an outline inflates along (else the normals)
    std::vector<std::uint32_t> indices;
};

struct GpuMesh {
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
};

struct DrawItem {
    const GpuMesh* mesh = nullptr;
    Matrix4x4 model = Matrix4x4::identity();
    Color color = Color::white();
    bool unlit = false;
    bool outline = false;
    Color outlineColor = Color::black();
    float outlineWidth = 0.03f;  // in object-space units along the smooth normals
    // Depth tests of the mask (stencil only) and the fill: 8 always, 4 less or equal, 5 greater.
    int outlineMaskZTest = 4, outlineFillZTest = 4;
};

struct LightItem {
    enum Type { Directional = 0, Point = 1, Spot = 2 } type = Directional;
    Vector3 position;
    Vector3 direction = Vector3(0, -1, 0);
    Color color = Color::white();
    float intensity = 1;
    float range = 10;
    float spotAngle = 30;
};

// Camera-facing quad: particles, sprites, blob shadows (flat on the ground when `flat`).
struct QuadItem {
    Vector3 center;
    float size = 1;
    Color color = Color::white();
    bool flat = false;
    bool soft = true;  // round, fading edge
};

struct LineItem {
    Vector3 a, b;
    Color color = Color::white();
};

struct FrameSettings {
    Matrix4x4 view = Matrix4x4::identity();
    Matrix4x4 projection = Matrix4x4::identity();
    Vector3 cameraPosition;
    Color ambient = Color(0.35f, 0.35f, 0.4f, 1);
    int fogMode = 0;  // 0 off, 1 linear, 2 exponential, 3 exponential squared
    Color fogColor = Color(0.6f, 0.65f, 0.7f, 1);
    float fogDensity = 0.01f, fogStart = 20, fogEnd = 120;
    bool sky = true;
    Color skyTop = Color(0.30f, 0.50f, 0.85f, 1);
    Color skyHorizon = Color(0.75f, 0.82f, 0.90f, 1);
    float skyExposure = 1;
};

class GlRenderer {
public:
    GlRenderer();
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    bool Init(std::string& error);
    // Uploads once per key; later calls with the same key return the stored mesh.
    const GpuMesh* Mesh(const std::string& key, const MeshData& data);
    const GpuMesh* FindMesh(const std::string& key) const;
    void Release(const std::string& key);

    void Render(const FrameSettings& frame, const std::vector<DrawItem>& opaque, const std::vector<DrawItem>& transparent,
                const std::vector<LightItem>& lights, const std::vector<QuadItem>& quads,
                const std::vector<LineItem>& lines, int width, int height);

private:
    unsigned Program(const char* vs, const char* fs, std::string& error);
    void DrawMeshes(const FrameSettings& f, const std::vector<DrawItem>& items, const std::vector<LightItem>& lights);
    // After the scene's meshes, so that an outline seen through walls is drawn over them.
    void DrawOutlines(const FrameSettings& f, const std::vector<DrawItem>& items);

    unsigned litProgram_ = 0, skyProgram_ = 0, quadProgram_ = 0, lineProgram_ = 0, outlineProgram_ = 0;
    // Uniforms set per draw or per light, looked up once at Init.
    struct LitLocations {
        int model = -1, color = -1, unlit = -1;
        int lightType[8], lightPos[8], lightDir[8], lightColor[8], lightRange[8], lightCos[8];
    } lit_;
    struct OutlineLocations {
        int view = -1, proj = -1, model = -1, inflate = -1, color = -1;
    } outline_;
    unsigned quadVao_ = 0, quadVbo_ = 0, lineVao_ = 0, lineVbo_ = 0, emptyVao_ = 0;
    std::unordered_map<std::string, GpuMesh> meshes_;
    std::vector<float> lineVerts_, quadVerts_;  // the frame's vertices, reused
};

}  // namespace engine
