/*
 * Draws a prepared frame with OpenGL: lit meshes with fog, stencil outlines, a gradient sky, lines
 * and soft round quads. Init compiles the shader programs and sets up the vertex layouts, and must
 * succeed before the rest is used. Mesh uploads geometry once per key and hands out a pointer that
 * the caller puts into its draw items; Release ends that pointer's life. Render then takes the
 * lists through a fixed order, from sky and opaque bodies to the blended layers. The passes share
 * GL state, above all the depth and stencil write masks, so each one puts back what the next
 * relies on. All calls need the GL context to be current.
 */
#include "engine/desktop/GlRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"

namespace engine {
namespace {

// Serves both the lit and the outline program. The vertex is pushed out along aSmooth in model
// space, before uModel, so the object's scale also scales the outline. Normals use the inverse
// transpose to stay perpendicular to the surface under uneven scale.
const char* kLitVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aSmooth;
uniform mat4 uModel, uView, uProj;
uniform float uInflate;
out vec3 vWorld; out vec3 vNormal; out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos + aSmooth * uInflate, 1.0);
    vWorld = world.xyz;
    vNormal = normalize(mat3(transpose(inverse(uModel))) * aNormal);
    vColor = aColor;
    gl_Position = uProj * uView * world;
}
)";

// Light type 0 is directional and has no falloff; the others fade with the square of the remaining
// range, so at 5 of 10 units x is 0.5 and the light 0.25. Type 2 adds a cone that softens over the
// first fifth between its edge cosine and 1. Fog mode 1 is linear: with start 10 and end 50, a
// point at 30 keeps half its own colour. Modes 2 and up are exponential. Fog applies to unlit
// items too.
const char* kLitFs = R"(#version 330 core
in vec3 vWorld; in vec3 vNormal; in vec4 vColor;
uniform vec4 uColor; uniform int uUnlit; uniform vec3 uAmbient; uniform vec3 uCamPos;
uniform int uLightCount; uniform int uLightType[8]; uniform vec3 uLightPos[8]; uniform vec3 uLightDir[8];
uniform vec3 uLightColor[8]; uniform float uLightRange[8]; uniform float uLightCos[8];
uniform int uFogMode; uniform vec3 uFogColor; uniform vec3 uFogParams;
out vec4 fragColor;
void main() {
    vec4 base = uColor * vColor;
    vec3 lit = base.rgb;
    if (uUnlit == 0) {
        vec3 n = normalize(vNormal);
        vec3 light = uAmbient;
        for (int i = 0; i < uLightCount; ++i) {
            vec3 l; float att = 1.0;
            if (uLightType[i] == 0) {
                l = -normalize(uLightDir[i]);
            } else {
                vec3 d = uLightPos[i] - vWorld;
                float dist = length(d);
                l = d / max(dist, 1e-4);
                float x = clamp(1.0 - dist / max(uLightRange[i], 1e-3), 0.0, 1.0);
                att = x * x;
                if (uLightType[i] == 2) {
                    float c = dot(-l, normalize(uLightDir[i]));
                    att *= smoothstep(uLightCos[i], mix(uLightCos[i], 1.0, 0.2), c);
                }
            }
            light += uLightColor[i] * att * max(dot(n, l), 0.0);
        }
        lit = base.rgb * light;
    }
    if (uFogMode != 0) {
        float dist = length(vWorld - uCamPos);
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFogParams.z - dist) / max(uFogParams.z - uFogParams.y, 1e-3), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFogParams.x * dist);
        else f = exp(-pow(uFogParams.x * dist, 2.0));
        lit = mix(uFogColor, lit, f);
    }
    fragColor = vec4(lit, base.a);
}
)";

const char* kOutlineFs = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

// Makes one triangle that covers the screen from the vertex number alone: 0, 1 and 2 give (0,0),
// (2,0) and (0,2), which become (-1,-1), (3,-1) and (-1,3). The depth of 0.9999 stays just inside
// the far plane and passes against a cleared depth buffer.
const char* kSkyVs = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 0.9999, 1.0);
}
)";

// Over the visible screen vUv.y runs from 0 at the bottom to 1 at the top. The lower 35% is pure
// horizon colour, and the blend towards the top colour starts there. The camera's direction plays
// no part.
const char* kSkyFs = R"(#version 330 core
in vec2 vUv;
uniform vec3 uTop; uniform vec3 uHorizon; uniform float uExposure;
out vec4 fragColor;
void main() {
    float t = clamp(vUv.y, 0.0, 1.0);
    fragColor = vec4(mix(uHorizon, uTop, smoothstep(0.35, 1.0, t)) * uExposure, 1.0);
}
)";

// aSizeFlat holds the full size and the flat flag. A flat quad lies in the XZ plane, raised by
// 0.01 so that it does not flicker against ground at the same height. Otherwise the first two rows
// of the view matrix, the camera's right and up in world space, turn the quad to face the camera.
const char* kQuadVs = R"(#version 330 core
layout(location = 0) in vec3 aCenter;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aSizeFlat;
uniform mat4 uView, uProj;
out vec2 vCorner; out vec4 vColor;
void main() {
    vCorner = aCorner; vColor = aColor;
    float s = aSizeFlat.x * 0.5;
    vec3 world;
    if (aSizeFlat.y > 0.5) {
        world = aCenter + vec3(aCorner.x * s, 0.01, aCorner.y * s);
    } else {
        vec3 right = vec3(uView[0][0], uView[1][0], uView[2][0]);
        vec3 up = vec3(uView[0][1], uView[1][1], uView[2][1]);
        world = aCenter + (right * aCorner.x + up * aCorner.y) * s;
    }
    gl_Position = uProj * uView * vec4(world, 1.0);
}
)";

// Corners run from -1 to 1, so a radius of 1 touches the middle of each side and the corners, at
// about 1.41, are cut off. Alpha is full up to 0.6 and fades to nothing at the rim.
const char* kQuadFs = R"(#version 330 core
in vec2 vCorner; in vec4 vColor;
out vec4 fragColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.6, 1.0, r)));
}
)";

const char* kLineVs = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec4 aColor;
uniform mat4 uView, uProj;
out vec4 vColor;
void main() { vColor = aColor; gl_Position = uProj * uView * vec4(aPos, 1.0); }
)";

const char* kLineFs = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The info log of a shader or program that failed, deleted afterwards; 0 for the caller.
unsigned Failed(unsigned id, bool program, std::string& error) {
    // A longer log is cut to fit, and the zero fill leaves an empty string if the driver writes
    // nothing.
    char log[2048] = {};
    (program ? glGetProgramInfoLog : glGetShaderInfoLog)(id, sizeof log, nullptr, log);
    error = log;
    (program ? glDeleteProgram : glDeleteShader)(id);
    return 0;
}

// Returns the shader, or 0 with the compiler's log in error.
unsigned Compile(GLenum kind, const char* src, std::string& error) {
    unsigned s = glCreateShader(kind);
    glShaderSource(s, 1, &src, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    return ok ? s : Failed(s, false, error);
}

// Float vertex attribute `index` of `count` components, `offset` floats into a `stride`-float vertex.
void Attrib(unsigned index, int count, int strideFloats, int offsetFloats) {
    // Recorded in the vertex array bound at the time, together with the buffer then bound to
    // GL_ARRAY_BUFFER, so both must be bound before this is called.
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, strideFloats * static_cast<GLsizei>(sizeof(float)),
                          reinterpret_cast<void*>(static_cast<std::uintptr_t>(offsetFloats) * sizeof(float)));
}

// Gives -1 for a name the program does not use, and GL ignores writes to location -1. The setters
// below write to the program in use, so p must already be the current one.
int U(unsigned program, const char* name) { return glGetUniformLocation(program, name); }
// Sent without transposing, so the matrix must hold its elements column by column.
void SetMat(unsigned p, const char* name, const Matrix4x4& m) { glUniformMatrix4fv(U(p, name), 1, GL_FALSE, m.m); }
void SetColor3(unsigned p, const char* name, const Color& c) { glUniform3f(U(p, name), c.r, c.g, c.b); }

}  // namespace

GlRenderer::GlRenderer() = default;

GlRenderer::~GlRenderer() {
    // litProgram_ doubles as the sign that Init got somewhere, being the first thing it creates.
    if (!litProgram_) return;  // never initialised: there may be no GL context at all
    for (auto& [k, m] : meshes_) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (unsigned p : {litProgram_, skyProgram_, quadProgram_, lineProgram_, outlineProgram_})
        if (p) glDeleteProgram(p);
    glDeleteVertexArrays(1, &quadVao_);
    glDeleteBuffers(1, &quadVbo_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteVertexArrays(1, &emptyVao_);
}

// Returns the linked program, or 0 with the log of the stage that failed.
unsigned GlRenderer::Program(const char* vs, const char* fs, std::string& error) {
    unsigned v = Compile(GL_VERTEX_SHADER, vs, error);
    if (!v) return 0;
    unsigned f = Compile(GL_FRAGMENT_SHADER, fs, error);
    if (!f) return 0;
    unsigned p = glCreateProgram();
    glAttachShader(p, v);
    glAttachShader(p, f);
    glLinkProgram(p);
    // Shaders attached to a program are only marked here; GL frees them along with the program.
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    return ok ? p : Failed(p, true, error);
}

bool GlRenderer::Init(std::string& error) {
    // Each program is built only if the one before succeeded. So error keeps the log of the first
    // failure, and testing lineProgram_ alone covers all five.
    litProgram_ = Program(kLitVs, kLitFs, error);
    outlineProgram_ = litProgram_ ? Program(kLitVs, kOutlineFs, error) : 0;
    skyProgram_ = outlineProgram_ ? Program(kSkyVs, kSkyFs, error) : 0;
    quadProgram_ = skyProgram_ ? Program(kQuadVs, kQuadFs, error) : 0;
    lineProgram_ = quadProgram_ ? Program(kLineVs, kLineFs, error) : 0;
    if (!lineProgram_) {
        error = "shader build failed: " + error;
        return false;
    }
    lit_.model = U(litProgram_, "uModel");
    lit_.color = U(litProgram_, "uColor");
    lit_.unlit = U(litProgram_, "uUnlit");
    // Looked up once here, since the names would otherwise be built and searched for on every
    // draw. The 8 must match the array sizes in kLitFs and the limit in DrawMeshes.
    for (int i = 0; i < 8; ++i) {
        std::string idx = "[" + std::to_string(i) + "]";
        lit_.lightType[i] = U(litProgram_, ("uLightType" + idx).c_str());
        lit_.lightPos[i] = U(litProgram_, ("uLightPos" + idx).c_str());
        lit_.lightDir[i] = U(litProgram_, ("uLightDir" + idx).c_str());
        lit_.lightColor[i] = U(litProgram_, ("uLightColor" + idx).c_str());
        lit_.lightRange[i] = U(litProgram_, ("uLightRange" + idx).c_str());
        lit_.lightCos[i] = U(litProgram_, ("uLightCos" + idx).c_str());
    }
    outline_ = {U(outlineProgram_, "uView"), U(outlineProgram_, "uProj"), U(outlineProgram_, "uModel"),
                U(outlineProgram_, "uInflate"), U(outlineProgram_, "uColor")};
    // The core profile refuses to draw without a vertex array bound, even for the sky, which reads
    // no attributes.
    glGenVertexArrays(1, &emptyVao_);

    glGenVertexArrays(1, &quadVao_);
    glGenBuffers(1, &quadVbo_);
    glBindVertexArray(quadVao_);
    glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
    // A quad vertex is 11 floats: 3 + 2 + 4 + 2. Render must push them in this order, and the line
    // vertices below, 7 floats each, in theirs.
    Attrib(0, 3, 11, 0);  // centre
    Attrib(1, 2, 11, 3);  // corner
    Attrib(2, 4, 11, 5);  // colour
    Attrib(3, 2, 11, 9);  // size, flat

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    Attrib(0, 3, 7, 0);  // position
    Attrib(1, 4, 7, 3);  // colour
    glBindVertexArray(0);
    return true;
}

// Pointers that Mesh or FindMesh gave out for this key dangle afterwards, so no draw item may
// still hold one. An unknown key does nothing.
void GlRenderer::Release(const std::string& key) {
    auto it = meshes_.find(key);
    if (it == meshes_.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    meshes_.erase(it);
}

const GpuMesh* GlRenderer::FindMesh(const std::string& key) const {
    auto it = meshes_.find(key);
    return it == meshes_.end() ? nullptr : &it->second;
}

// A known key returns the mesh already uploaded and ignores the data passed in. To show changed
// geometry, call Release for the key first.
const GpuMesh* GlRenderer::Mesh(const std::string& key, const MeshData& d) {
    if (auto* m = FindMesh(key)) return m;
    // Interleave position, normal, colour; flat normals per triangle when none are given.
    std::vector<float> buf;
    std::vector<std::uint32_t> idx;
    // Any mismatch in count, not just an empty list, selects flat shading.
    const bool flat = d.normals.size() != d.vertices.size();
    if (flat) {
        // Each triangle gets three vertices of its own, since a shared vertex could not carry a
        // different normal per face. Leftover indices that make no full triangle are dropped: 7
        // indices give 2 triangles.
        for (std::size_t t = 0; t + 2 < d.indices.size(); t += 3) {
            std::uint32_t i[3] = {d.indices[t], d.indices[t + 1], d.indices[t + 2]};
            // A triangle with an index out of range is skipped whole, before anything reads its
            // vertices.
            if (i[0] >= d.vertices.size() || i[1] >= d.vertices.size() || i[2] >= d.vertices.size()) continue;
            Vector3 n = Vector3::Cross(d.vertices[i[1]] - d.vertices[i[0]], d.vertices[i[2]] - d.vertices[i[0]]).normalized();
            for (std::uint32_t k : i) {
                const Vector3& p = d.vertices[k];
                Color c = k < d.colors.size() ? d.colors[k] : Color::white();
                const Vector3 sm = k < d.smoothNormals.size() ? d.smoothNormals[k] : n;
                buf.insert(buf.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, sm.x, sm.y, sm.z});
                // One vertex goes in for each index, so the index count before the push is also
                // the number of the vertex just added.
                idx.push_back(static_cast<std::uint32_t>(idx.size()));
            }
        }
    } else {
        for (std::size_t k = 0; k < d.vertices.size(); ++k) {
            const Vector3& p = d.vertices[k];
            const Vector3& n = d.normals[k];
            Color c = k < d.colors.size() ? d.colors[k] : Color::white();
            const Vector3 sm = k < d.smoothNormals.size() ? d.smoothNormals[k] : n;
            buf.insert(buf.end(), {p.x, p.y, p.z, n.x, n.y, n.z, c.r, c.g, c.b, c.a, sm.x, sm.y, sm.z});
        }
        for (std::uint32_t i : d.indices)
            if (i < d.vertices.size()) idx.push_back(i);
    }
    GpuMesh m;
    m.indexCount = static_cast<int>(idx.size());
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(buf.size() * sizeof(float)), buf.data(), GL_STATIC_DRAW);
    // The index buffer binding belongs to the vertex array, so it is made while m.vao is bound.
    // The draw calls then need to bind nothing but the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(idx.size() * sizeof(std::uint32_t)), idx.data(),
                 GL_STATIC_DRAW);
    // The stride of 13 floats and these offsets must match the order of the insert calls above: 3
    // + 3 + 4 + 3.
    Attrib(0, 3, 13, 0);   // position
    Attrib(1, 3, 13, 3);   // normal
    Attrib(2, 4, 13, 6);   // colour
    Attrib(3, 3, 13, 10);  // smooth normal, for outlines
    glBindVertexArray(0);
    return &(meshes_[key] = m);
}

// Called by Render once for opaque and once for transparent items. Items are drawn in the order
// given, with no sorting here, which matters for the blended ones.
void GlRenderer::DrawMeshes(const FrameSettings& f, const std::vector<DrawItem>& items, const std::vector<LightItem>& lights) {
    unsigned p = litProgram_;
    glUseProgram(p);
    SetMat(p, "uView", f.view);
    SetMat(p, "uProj", f.projection);
    SetColor3(p, "uAmbient", f.ambient);
    glUniform3f(U(p, "uCamPos"), f.cameraPosition.x, f.cameraPosition.y, f.cameraPosition.z);
    glUniform1i(U(p, "uFogMode"), f.fogMode);
    SetColor3(p, "uFogColor", f.fogColor);
    glUniform3f(U(p, "uFogParams"), f.fogDensity, f.fogStart, f.fogEnd);
    // The lit program shares its vertex shader with the outlines; 0 draws the body at its true
    // size.
    glUniform1f(U(p, "uInflate"), 0);
    // Lights after the eighth are left out, so the order of the list decides which ones count.
    int n = std::min<int>(8, static_cast<int>(lights.size()));
    glUniform1i(U(p, "uLightCount"), n);
    for (int i = 0; i < n; ++i) {
        const LightItem& l = lights[static_cast<std::size_t>(i)];
        glUniform1i(lit_.lightType[i], l.type);
        glUniform3f(lit_.lightPos[i], l.position.x, l.position.y, l.position.z);
        glUniform3f(lit_.lightDir[i], l.direction.x, l.direction.y, l.direction.z);
        glUniform3f(lit_.lightColor[i], l.color.r * l.intensity, l.color.g * l.intensity, l.color.b * l.intensity);
        glUniform1f(lit_.lightRange[i], l.range);
        // The shader compares cosines measured from the cone's axis, hence half the angle, in
        // radians: a spot of 60 degrees gives cos 30, about 0.866.
        glUniform1f(lit_.lightCos[i], std::cos(l.spotAngle * 0.5f * 3.14159265f / 180.0f));
    }
    for (const DrawItem& d : items) {
        if (!d.mesh) continue;
        glUniformMatrix4fv(lit_.model, 1, GL_FALSE, d.model.m);
        glUniform4f(lit_.color, d.color.r, d.color.g, d.color.b, d.color.a);
        glUniform1i(lit_.unlit, d.unlit ? 1 : 0);
        glBindVertexArray(d.mesh->vao);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
}

namespace {
// Codes other than 8 and 5 all mean less-or-equal. That test lets a body drawn a second time pass
// at the depth it has already written.
GLenum DepthFunc(int code) { return code == 8 ? GL_ALWAYS : code == 5 ? GL_GREATER : GL_LEQUAL; }
}  // namespace

// Comes after DrawMeshes for the same items, because the mask and the fill are tested against the
// depth the bodies left. Each item is masked, filled and cleared on its own, so that one body's
// mask cuts no hole in another's outline.
void GlRenderer::DrawOutlines(const FrameSettings& f, const std::vector<DrawItem>& items) {
    bool any = false;
    for (const DrawItem& d : items) any = any || (d.outline && d.mesh);
    if (!any) return;
    glUseProgram(outlineProgram_);
    glUniformMatrix4fv(outline_.view, 1, GL_FALSE, f.view.m);
    glUniformMatrix4fv(outline_.proj, 1, GL_FALSE, f.projection.m);
    glEnable(GL_STENCIL_TEST);
    // Neither the mask nor the inflated shell may write depth, or the shell would hide what is
    // drawn later behind it.
    glDepthMask(GL_FALSE);
    for (const DrawItem& d : items) {
        if (!d.outline || !d.mesh) continue;
        glBindVertexArray(d.mesh->vao);
        glUniformMatrix4fv(outline_.model, 1, GL_FALSE, d.model.m);
        // The mask: the body itself, stencil only, under its own depth test.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glDepthFunc(DepthFunc(d.outlineMaskZTest));
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // Writes 1 only where the mask's depth test passes, so that test decides which part of the
        // body the fill has to spare.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0xFF);
        glUniform1f(outline_.inflate, 0);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        // The fill: the inflated body wherever the mask is not, under the fill's depth test.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthFunc(DepthFunc(d.outlineFillZTest));
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        // The replace operation set for the mask is still active; a write mask of 0 keeps the fill
        // from changing the stencil.
        glStencilMask(0x00);
        // The shell grows along the smooth normals. Where these agree at a hard edge, the faces
        // meeting there move together and the outline has no gaps.
        glUniform1f(outline_.inflate, d.outlineWidth);
        const Color& oc = d.outlineColor;
        glUniform4f(outline_.color, oc.r, oc.g, oc.b, oc.a);
        glDrawElements(GL_TRIANGLES, d.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
        // glClear obeys the stencil write mask, so it has to be opened again first, or the mask
        // would survive into the next item.
        glStencilMask(0xFF);
        glClear(GL_STENCIL_BUFFER_BIT);
    }
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_STENCIL_TEST);
}

// Sky and opaque bodies go first with blending off, then transparent items, lines and quads blend
// over them. The viewport is set here, but clearing the buffers is left to the caller, and so is
// the background when there is no sky.
void GlRenderer::Render(const FrameSettings& f, const std::vector<DrawItem>& opaque,
                        const std::vector<DrawItem>& transparent, const std::vector<LightItem>& lights,
                        const std::vector<QuadItem>& quads, const std::vector<LineItem>& lines, int width, int height) {
    glViewport(0, 0, width, height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    // No face culling: authored and primitive meshes need not agree on their winding.
    glDisable(GL_CULL_FACE);

    if (f.sky) {
        // The sky writes no depth, so all geometry drawn afterwards can cover it.
        glDepthMask(GL_FALSE);
        glUseProgram(skyProgram_);
        SetColor3(skyProgram_, "uTop", f.skyTop);
        SetColor3(skyProgram_, "uHorizon", f.skyHorizon);
        glUniform1f(U(skyProgram_, "uExposure"), f.skyExposure);
        glBindVertexArray(emptyVao_);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glDepthMask(GL_TRUE);
    }

    DrawMeshes(f, opaque, lights);
    DrawOutlines(f, opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (!transparent.empty()) {
        // Transparent items are still hidden by opaque ones in front, but do not hide each other:
        // without depth writes, those behind still show through.
        glDepthMask(GL_FALSE);
        DrawMeshes(f, transparent, lights);
        DrawOutlines(f, transparent);
        glDepthMask(GL_TRUE);
    }

    if (!lines.empty()) {
        // A member, emptied but not freed, so its memory is reused from frame to frame. Each line
        // takes two vertices of 7 floats, hence the 14.
        std::vector<float>& v = lineVerts_;
        v.clear();
        v.reserve(lines.size() * 14);
        for (const auto& l : lines) {
            v.insert(v.end(), {l.a.x, l.a.y, l.a.z, l.color.r, l.color.g, l.color.b, l.color.a});
            v.insert(v.end(), {l.b.x, l.b.y, l.b.z, l.color.r, l.color.g, l.color.b, l.color.a});
        }
        glUseProgram(lineProgram_);
        SetMat(lineProgram_, "uView", f.view);
        SetMat(lineProgram_, "uProj", f.projection);
        glBindVertexArray(lineVao_);
        glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
        // Replaces the buffer's whole storage, so the number of lines may change freely between
        // frames.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size() * 2));
    }

    if (!quads.empty()) {
        std::vector<float>& v = quadVerts_;
        v.clear();
        v.reserve(quads.size() * 6 * 11);
        // Two triangles share the diagonal from (-1,-1) to (1,1). With 6 vertices of 11 floats, 10
        // quads make 60 vertices and 660 floats.
        static const float corners[6][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, -1}, {1, 1}, {-1, 1}};
        for (const auto& q : quads)
            for (const auto& c : corners)
                v.insert(v.end(), {q.center.x, q.center.y, q.center.z, c[0], c[1], q.color.r, q.color.g, q.color.b,
                                   q.color.a, q.size, q.flat ? 1.0f : 0.0f});
        // Quads fade out at the rim; with depth writes on, their nearly invisible edges would cut
        // into the quads behind them.
        glDepthMask(GL_FALSE);
        glUseProgram(quadProgram_);
        SetMat(quadProgram_, "uView", f.view);
        SetMat(quadProgram_, "uProj", f.projection);
        glBindVertexArray(quadVao_);
        glBindBuffer(GL_ARRAY_BUFFER, quadVbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(float)), v.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size() * 6));
        // Must be on again at the end: the depth clear at the start of the next frame obeys this
        // mask.
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
