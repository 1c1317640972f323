/*
 * Each Render call rebuilds its draw lists from the registries: it picks a camera, fills the frame
 * settings, gathers lights, sorts visible renderers into lists by kind, then adds world canvases
 * and particles and hands everything but the texts to gl_. The texts stay in texts_ for the UI
 * drawer until the next call clears them. Uploaded meshes and ring sectors are cached across
 * frames, so draw items carry only pointers to GPU meshes. The sort of the transparent list has to
 * come before the canvas quads are added, since those keep their own order.
 */
#include "engine/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/desktop/RingSector.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/GeometryUtility.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Returns the cached GPU mesh while the vertex count, index count and owner all match, and
// otherwise releases the old one and uploads again. The test looks at counts and identity, not at
// vertex values.
const GpuMesh* SceneRenderer::Upload(const std::shared_ptr<const Mesh>& shared) {
    const Mesh& mesh = *shared;
    std::size_t indexCount = 0;
    // A mesh that reports no submeshes is still asked for submesh 0.
    const int submeshes = std::max(1, mesh.subMeshCount());
    for (int s = 0; s < submeshes; ++s) indexCount += mesh.GetTriangles(s).size();
    Uploaded& u = uploaded_[&mesh];
    // Counts change when a mesh is edited; a freed mesh's entry no longer locks to it.
    if (u.gpu && u.vertexCount == mesh.vertexCount() && u.indexCount == indexCount && u.mesh.lock() == shared)
        return u.gpu;
    // The old key is needed for the release, so this comes before a new key overwrites it.
    if (u.gpu) gl_.Release(u.key);
    MeshData d;
    d.vertices = mesh.vertices();
    d.normals = mesh.normals();
    d.colors = mesh.colors();
    // Texture channel 3 carries an outline's smooth normals when the mesh has them.
    if (auto smooth = mesh.GetUVs(3); smooth.size() == mesh.vertices().size()) {
        d.smoothNormals.reserve(smooth.size());
        for (const auto& v : smooth) d.smoothNormals.emplace_back(v.x, v.y, v.z);
    }
    d.indices.reserve(indexCount);
    // All submeshes are joined into one index list, so the mesh is drawn as a single item with a
    // single colour.
    for (int s = 0; s < submeshes; ++s)
        for (int i : mesh.GetTriangles(s)) d.indices.push_back(static_cast<std::uint32_t>(i));
    u.mesh = shared;
    u.vertexCount = mesh.vertexCount();
    u.indexCount = indexCount;
    // The number only grows, so a rebuilt mesh gets a key that no earlier upload has used.
    u.key = "mesh" + std::to_string(nextKey_++);
    u.gpu = gl_.Mesh(u.key, d);
    return u.gpu;
}

const GpuMesh* SceneRenderer::RingMesh(int degrees) {
    // A reference to the slot, so that the assignment below fills the cache. The index is not
    // checked: degrees must be 0 to 360, which RingSectorStep ensures.
    const GpuMesh*& m = ringMeshes_[static_cast<std::size_t>(degrees)];
    if (!m) m = gl_.Mesh("ring" + std::to_string(degrees), RingSectorMesh(degrees));
    return m;
}

namespace {
int ArcId() {
    static const int id = Shader::PropertyToID("_Arc2");
    return id;
}

// White stands in for a missing material or colour property, and leaves a sprite's tint unchanged
// when multiplied with it.
Color MaterialColor(const Renderer& r) {
    auto m = r.sharedMaterial();
    return m && m->HasProperty("_Color") ? m->color() : Color::white();
}
// Depth comparison codes of the outline materials: 8 always, 4 less or equal, 5 greater.
int ZTestOf(const Material& m) {
    const int code = m.HasProperty("_ZTest") ? m.GetInt("_ZTest") : 4;
    // Any code other than 8 or 5 falls back to 4, so a material asking for 2 is tested as less or
    // equal.
    return code == 8 || code == 5 ? code : 4;
}
// The mask gets a pass of its own because it may stand after the fill in the material list. The
// last mask found sets maskTest, while the first fill decides the result. Without a fill, color,
// width and fillTest are left as the caller set them, and a width of zero or less means no
// outline.
bool FindOutline(const Renderer& r, Color& color, float& width, int& maskTest, int& fillTest) {
    maskTest = 4;
    for (const auto& m : r.sharedMaterials())
        if (m && (m->name().find("OutlineMask") != std::string::npos || m->shader().find("OutlineMask") != std::string::npos))
            maskTest = ZTestOf(*m);
    for (const auto& m : r.sharedMaterials()) {
        if (!m) continue;
        if (m->name().find("OutlineFill") != std::string::npos || m->shader().find("OutlineFill") != std::string::npos) {
            color = m->HasProperty("_OutlineColor") ? m->GetColor("_OutlineColor") : Color::white();
            width = m->HasProperty("_OutlineWidth") ? m->GetFloat("_OutlineWidth") : 2.0f;
            fillTest = ZTestOf(*m);
            return width > 0;
        }
    }
    return false;
}
}  // namespace

// pw and ph go to the GL renderer, while sh is the height used to turn text positions from y up to
// y down.
void SceneRenderer::Render(int pw, int ph, int sw, int sh) {
    opaque_.clear();
    transparent_.clear();
    lights_.clear();
    quads_.clear();
    lines_.clear();
    texts_.clear();
    drawn_ = 0;

    Camera* cam = Camera::main();
    // With no main camera, the first active and enabled one in the registry is used.
    if (!cam) {
        for (Camera* c : RenderRegistry::cameras())
            if (c && c->isActiveAndEnabled()) {
                cam = c;
                break;
            }
    }
    FrameSettings f;
    if (auto sky = RenderSettings::skybox()) {
        f.skyExposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : 1.0f;
        if (sky->HasProperty("_SkyTint")) f.skyTop = sky->GetColor("_SkyTint");
        if (sky->HasProperty("_GroundColor")) f.skyHorizon = sky->GetColor("_GroundColor");
    } else if (cam) {
        // Without a skybox both sky colours are the camera's background, which gives one flat
        // colour. With neither skybox nor camera the FrameSettings defaults remain.
        f.skyTop = f.skyHorizon = cam->backgroundColor();
    }
    Color amb = RenderSettings::ambientLight();
    float ai = RenderSettings::ambientIntensity();
    f.ambient = Color(amb.r * ai, amb.g * ai, amb.b * ai, 1);
    if (RenderSettings::fog()) {
        f.fogMode = static_cast<int>(RenderSettings::fogMode());
        f.fogColor = RenderSettings::fogColor();
        f.fogDensity = RenderSettings::fogDensity();
        f.fogStart = RenderSettings::fogStartDistance();
        f.fogEnd = RenderSettings::fogEndDistance();
    }
    if (!cam) {
        // A frame is still submitted without a camera, with empty lists. Renderers are not visited
        // then, so their visibility flags keep their previous values.
        gl_.Render(f, opaque_, transparent_, lights_, quads_, lines_, pw, ph);
        return;
    }
    f.view = cam->worldToCameraMatrix();
    f.projection = cam->projectionMatrix();
    f.cameraPosition = cam->transform()->position();
    auto planes = GeometryUtility::CalculateFrustumPlanes(cam);

    for (Light* l : RenderRegistry::lights()) {
        if (!l || !l->isActiveAndEnabled() || l->intensity() <= 0) continue;
        LightItem li;
        li.type = l->type() == LightType::Directional ? LightItem::Directional
                  : l->type() == LightType::Spot      ? LightItem::Spot
                                                      : LightItem::Point;
        li.position = l->transform()->position();
        li.direction = l->transform()->forward();
        li.color = l->color();
        // Point and spot lights are authored in large units (a camp fire 50 to 325, a night spot
        // 1750); the lit shader expects about 1 at the light.
        li.intensity = l->intensity() * (li.type == LightItem::Point  ? 0.01f
                                         : li.type == LightItem::Spot ? 0.001f
                                                                      : 1.0f);
        li.range = l->range();
        li.spotAngle = l->spotAngle();
        // The sun first: the shader takes eight lights at most.
        if (li.type == LightItem::Directional)
            lights_.insert(lights_.begin(), li);
        else
            lights_.push_back(li);
    }
    // Then the nearest to the camera, so that a ring of torches cannot push out the lights that
    // matter on screen (the flashlight's beam, the player's glow).
    auto firstLocal = std::find_if(lights_.begin(), lights_.end(),
                                   [](const LightItem& l) { return l.type != LightItem::Directional; });
    // Directional lights were all inserted at the front, so sorting from firstLocal leaves them
    // there. The stable sort keeps lights at equal distance in registry order.
    std::stable_sort(firstLocal, lights_.end(), [&](const LightItem& a, const LightItem& b) {
        return (a.position - f.cameraPosition).sqrMagnitude() < (b.position - f.cameraPosition).sqrMagnitude();
    });

    for (Renderer* r : RenderRegistry::renderers()) {
        if (!r || !r->isActiveAndEnabled()) continue;
        bool visible = GeometryUtility::TestPlanesAABB(planes, r->bounds());
        // Stored for both outcomes, before the skip, so that a renderer leaving the view is marked
        // hidden. drawn_ below counts the visible ones, even if a later check finds nothing to
        // draw.
        r->SetIsVisible(visible);
        if (!visible) continue;
        ++drawn_;
        Transform* t = r->transform();
        if (auto* shadow = ComponentCast<BlobShadow>(r)) {
            Color c = shadow->color();
            c.a *= shadow->opacity();
            // The object's scale shrinks the blob too (a jump scales it to nothing).
            Vector3 ls = t->lossyScale();
            // The larger horizontal scale counts and height is ignored: diameter 0.5 at scale (2,
            // 5, 1) gives 1. The absolute values keep a mirrored object's shadow from getting a
            // negative size.
            const float d = shadow->diameter() * std::max(std::abs(ls.x), std::abs(ls.z));
            if (d <= 0.0f) continue;
            Vector3 p = t->position();
            p.y += shadow->groundOffset();
            quads_.push_back({p, d, c, true, true});
        } else if (auto* line = ComponentCast<LineRenderer>(r)) {
            const auto& ps = line->positions();
            // Starting at 1 pairs each point with the one before, so n points give n - 1 segments
            // and a single point gives none.
            for (std::size_t i = 1; i < ps.size(); ++i) {
                Vector3 a = line->useWorldSpace() ? ps[i - 1] : t->TransformPoint(ps[i - 1]);
                Vector3 b = line->useWorldSpace() ? ps[i] : t->TransformPoint(ps[i]);
                lines_.push_back({a, b, line->startColor()});
            }
        } else if (auto* trail = ComponentCast<TrailRenderer>(r)) {
            // Trail points are used as they are, without the object's transform that local line
            // points go through.
            for (int i = 1; i < trail->positionCount(); ++i)
                lines_.push_back({trail->GetPosition(i - 1), trail->GetPosition(i), trail->startColor()});
        } else if (auto* sprite = ComponentCast<SpriteRenderer>(r)) {
            Vector2 s = sprite->size();
            auto mat = sprite->sharedMaterial();
            if (mat && mat->HasProperty(ArcId())) {
                // A fill ring: the sector left, on the sprite's own plane.
                const int step = RingSectorStep(mat->GetFloat(ArcId()));
                // Nothing is left of the ring, so no mesh is requested for it.
                if (step == 0) continue;
                DrawItem d;
                d.mesh = RingMesh(step);
                // The ring mesh has outer radius 1, so half the larger side is the scale: a 3 by 2
                // sprite gets a ring of radius 1.5.
                const float radius = std::max(s.x, s.y) * 0.5f;
                d.model = t->localToWorldMatrix() * Matrix4x4::Scale(Vector3(radius, radius, 1));
                d.color = sprite->color() * MaterialColor(*sprite);
                d.unlit = true;
                (d.color.a < 0.999f ? transparent_ : opaque_).push_back(d);
                continue;
            }
            quads_.push_back({t->position(), std::max(s.x, s.y), sprite->color(), false, false});
        } else if (auto* text = ComponentCast<TextMesh>(r)) {
            Vector3 sp = cam->WorldToScreenPoint(t->position());
            // Points behind the camera have no useful screen position, so their text is dropped.
            if (sp.z > 0) {
                // A font size of zero or less counts as 16, so with a character size of 0.5 the
                // text is 8 high.
                float size = (text->fontSize() > 0 ? static_cast<float>(text->fontSize()) : 16.0f) * text->characterSize();
                texts_.push_back({Vector2(sp.x, static_cast<float>(sh) - sp.y), text->text(), text->color(), size});
            }
        } else if (auto* mr = ComponentCast<MeshRenderer>(r)) {
            auto* filter = mr->GetComponent<MeshFilter>();
            // Upload dereferences the mesh, so the null checks have to come first.
            if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertexCount() == 0) continue;
            DrawItem d;
            d.mesh = Upload(filter->sharedMesh());
            d.model = t->localToWorldMatrix();
            d.color = MaterialColor(*mr);
            auto mat = mr->sharedMaterial();
            d.unlit = mat && mat->shader().find("Unlit") != std::string::npos;
            Color oc;
            float ow = 0;
            int maskTest = 4, fillTest = 4;
            if (FindOutline(*mr, oc, ow, maskTest, fillTest)) {
                d.outline = true;
                d.outlineColor = oc;
                // The material's width is scaled to a hundredth: the default of 2 becomes 0.02.
                d.outlineWidth = ow * 0.01f;
                d.outlineMaskZTest = maskTest;
                d.outlineFillZTest = fillTest;
            }
            // Either a colour that lets something through or a late render queue is enough, so a
            // material can ask for the sorted list even with full alpha.
            bool transparent = d.color.a < 0.999f || (mat && mat->renderQueue() >= 3000);
            (transparent ? transparent_ : opaque_).push_back(d);
        }
    }
    // Far to near, so blending composes.
    std::sort(transparent_.begin(), transparent_.end(), [&](const DrawItem& a, const DrawItem& b) {
        // Distances are measured from the camera to each model's origin, and squared ones order
        // the same way without a square root.
        return (a.model.GetPosition() - f.cameraPosition).sqrMagnitude() > (b.model.GetPosition() - f.cameraPosition).sqrMagnitude();
    });

    // World-space canvases after the other see-through things, in their own drawing order (a
    // bar's fill over its back), hidden by what stands in front of them.
    worldUi_.clear();
    if (const UiSystem* ui = UiSystem::Current()) CollectWorldCanvases(ui->drawList(), *cam, sh, tints_, worldUi_, texts_);
    if (!worldUi_.empty() && !quadMesh_) quadMesh_ = Upload(Mesh::Primitive(PrimitiveType::Quad));
    for (const WorldUiQuad& q : worldUi_) {
        DrawItem d;
        d.mesh = quadMesh_;
        // The unit quad's x and y become the rect's sides, its centre the rect's.
        const Vector3 x = q.corners[3] - q.corners[0], y = q.corners[1] - q.corners[0];
        const Vector3 z = Vector3::Cross(x, y).normalized();
        const Vector3 c = (q.corners[0] + q.corners[2]) * 0.5f;
        d.model = Matrix4x4::identity();
        d.model.SetColumn(0, Vector4(x.x, x.y, x.z, 0));
        d.model.SetColumn(1, Vector4(y.x, y.y, y.z, 0));
        d.model.SetColumn(2, Vector4(z.x, z.y, z.z, 0));
        d.model.SetColumn(3, Vector4(c.x, c.y, c.z, 1));
        d.color = q.color;
        d.unlit = true;
        // Added after the sort has run; sorting again would order a bar's fill and back by
        // distance.
        transparent_.push_back(d);
    }

    for (ParticleSystem* ps : RenderRegistry::particleSystems()) {
        if (!ps || !ps->isActiveAndEnabled()) continue;
        // Local particles are moved by the system's transform below; for others the stored
        // position and velocity are already in world space.
        bool local = ps->main.simulationSpace == ParticleSystemSimulationSpace::Local;
        const auto* look = ps->GetComponent<ParticleSystemRenderer>();
        if (look && look->renderMode() == ParticleSystemRenderMode::Stretch) {
            // A streak trailing behind the particle along its velocity.
            for (const Particle& p : ps->particles()) {
                const Vector3 at = local ? ps->transform()->TransformPoint(p.position) : p.position;
                Vector3 v = local ? ps->transform()->TransformDirection(p.velocity) : p.velocity;
                const float speed = v.magnitude();
                // A particle almost at rest has no direction to stretch along, and the division by
                // speed below needs a speed above zero.
                if (speed < 1e-4f) continue;
                // With length scale 2, size 0.1, velocity scale 0.05 and speed 10 the streak is
                // 0.2 + 0.5 = 0.7 long. Dividing by speed turns v into a unit direction.
                const float length = look->lengthScale() * p.size + look->velocityScale() * speed;
                lines_.push_back({at - v * (length / speed), at, p.color});
            }
            continue;
        }
        for (const Particle& p : ps->particles())
            quads_.push_back({local ? ps->transform()->TransformPoint(p.position) : p.position, p.size, p.color, false, true});
    }
    (void)sw;
    gl_.Render(f, opaque_, transparent_, lights_, quads_, lines_, pw, ph);
}

}  // namespace engine
