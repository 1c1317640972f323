/*
 * Stores mesh data, keeps triangle indices valid against the vertices, and generates the built-in
 * primitive shapes. Each Make function fills a Builder, which collects vertices and correctly
 * wound triangles and then passes them to a Mesh; Primitive() makes all the shapes once and shares
 * them. On a Mesh, vertices have to be set before the triangles that use them, because both
 * SetVertices and SetTriangles check the indices. Setting vertices also refreshes the bounds,
 * while normals change only through SetNormals, RecalculateNormals or Clear.
 */
#include "engine/render/Mesh.h"

#include <cmath>

#include "engine/core/Debug.h"

namespace engine {

namespace {
// Lets the triangle getters return a reference even when there is no such sub-mesh.
const std::vector<int> kNoTriangles;

// Positions, normals and texture coordinates are parallel arrays, and Add returns the index that
// Tri and Quad expect. Build moves the arrays out, so a Builder serves for one mesh.
struct Builder {
    std::vector<Vector3> v, n;
    std::vector<Vector2> uv;
    std::vector<int> t;

    int Add(const Vector3& p, const Vector3& normal, const Vector2& texcoord) {
        v.push_back(p);
        n.push_back(normal.normalized());
        uv.push_back(texcoord);
        return static_cast<int>(v.size()) - 1;
    }
    // Winds each triangle so that it faces the way its vertices' normals do; drops slivers.
    void Tri(int a, int b, int c) {
        // The cross product is twice the triangle's area in length, so this threshold drops
        // triangles with an area below about 5e-7, such as those that collapse at a pole.
        const Vector3 face = Vector3::Cross(v[b] - v[a], v[c] - v[a]);
        if (face.sqrMagnitude() < 1e-12f) return;
        const Vector3 avg = n[a] + n[b] + n[c];
        // Swapping two corners reverses the winding, so callers may list corners in either
        // direction as long as the normals are right.
        if (Vector3::Dot(face, avg) < 0) std::swap(b, c);
        t.insert(t.end(), {a, b, c});
    }
    void Quad(int a, int b, int c, int d) {
        // The corners must go round the edge in order, since the split runs along the diagonal
        // from a to c. Where two corners coincide, one half is dropped as a sliver and the other
        // remains.
        Tri(a, b, c);
        Tri(a, c, d);
    }
    std::shared_ptr<Mesh> Build(std::string name) {
        auto m = std::make_shared<Mesh>(std::move(name));
        // Vertices go first: SetTriangles rejects indices that do not fit the vertices already
        // stored.
        m->SetVertices(std::move(v));
        m->SetNormals(std::move(n));
        m->SetUV(std::move(uv));
        m->SetTriangles(std::move(t));
        return m;
    }
};

constexpr int kSegments = 24;

// Rings of (polar angle, height offset), joined into bands; used by the sphere and the capsule.
std::shared_ptr<Mesh> Revolve(std::string name, const std::vector<std::pair<float, float>>& rings) {
    Builder b;
    std::vector<int> start;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Index of the ring's first vertex, used below to join neighbouring rings.
        start.push_back(static_cast<int>(b.v.size()));
        const float theta = rings[i].first;
        // Runs to kSegments inclusive, giving 25 vertices per ring. The last lies on the first but
        // has u = 1 instead of 0, so the texture does not run backwards across the seam.
        for (int j = 0; j <= kSegments; ++j) {
            const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
            // Angle 0 points straight up and PI straight down. The direction serves as the normal
            // and, halved, as the position on a sphere of radius 0.5.
            const Vector3 dir(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            // The v coordinate falls from 1 at the first ring to 0 at the last; the division needs
            // at least two rings.
            b.Add(dir * 0.5f + Vector3(0, rings[i].second, 0), dir,
                  {static_cast<float>(j) / kSegments, 1.0f - static_cast<float>(i) / static_cast<float>(rings.size() - 1)});
        }
    }
    for (std::size_t i = 0; i + 1 < rings.size(); ++i)
        for (int j = 0; j < kSegments; ++j)
            b.Quad(start[i] + j, start[i] + j + 1, start[i + 1] + j + 1, start[i + 1] + j);
    return b.Build(std::move(name));
}

void Disc(Builder& b, float y, float radius, const Vector3& normal) {
    // The disc gets vertices of its own, even where it meets a side wall, so that its flat normal
    // does not blend with the wall's and the edge stays sharp.
    const int centre = b.Add({0, y, 0}, normal, {0.5f, 0.5f});
    const int first = static_cast<int>(b.v.size());
    for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
        b.Add({std::cos(phi) * radius, y, std::sin(phi) * radius}, normal,
              {0.5f + 0.5f * std::cos(phi), 0.5f + 0.5f * std::sin(phi)});
    }
    for (int j = 0; j < kSegments; ++j) b.Tri(centre, first + j, first + j + 1);
}

std::shared_ptr<Mesh> MakeCube() {
    Builder b;
    const Vector3 axes[6] = {Vector3::right(), Vector3::left(), Vector3::up(), Vector3::down(), Vector3::forward(), Vector3::back()};
    for (const Vector3& n : axes) {
        // Two directions spanning the face.
        const Vector3 u = std::fabs(n.y) > 0.5f ? Vector3::right() : Vector3::up();
        // Both n and u are unit length and perpendicular, so w is too, and the half steps below
        // reach the corners of a unit cube.
        const Vector3 w = Vector3::Cross(n, u);
        const Vector3 c = n * 0.5f;
        // Four new vertices per face, 24 in all, let each face keep its own normal and full
        // texture square.
        const int a = b.Add(c - u * 0.5f - w * 0.5f, n, {0, 0});
        const int b1 = b.Add(c + u * 0.5f - w * 0.5f, n, {1, 0});
        const int c1 = b.Add(c + u * 0.5f + w * 0.5f, n, {1, 1});
        const int d = b.Add(c - u * 0.5f + w * 0.5f, n, {0, 1});
        b.Quad(a, b1, c1, d);
    }
    return b.Build("Cube");
}

std::shared_ptr<Mesh> MakeSphere() {
    std::vector<std::pair<float, float>> rings;
    const int n = 16;
    // Seventeen rings, 11.25 degrees apart, with the first and last collapsed onto the poles.
    for (int i = 0; i <= n; ++i) rings.emplace_back(Mathf::PI * static_cast<float>(i) / n, 0.0f);
    return Revolve("Sphere", rings);
}

std::shared_ptr<Mesh> MakeCapsule() {
    std::vector<std::pair<float, float>> rings;
    const int half = 8;
    // The two halves each include the ring at 90 degrees, one raised by 0.5 and one lowered by
    // 0.5. The band between those rings is the straight side, and the whole capsule reaches from y
    // = -1 to 1.
    for (int i = 0; i <= half; ++i) rings.emplace_back(0.5f * Mathf::PI * static_cast<float>(i) / half, 0.5f);
    for (int i = 0; i <= half; ++i) rings.emplace_back(0.5f * Mathf::PI * (1.0f + static_cast<float>(i) / half), -0.5f);
    return Revolve("Capsule", rings);
}

std::shared_ptr<Mesh> MakeCylinder() {
    Builder b;
    const int first = static_cast<int>(b.v.size());
    for (int j = 0; j <= kSegments; ++j) {
        const float phi = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
        const Vector3 dir(std::cos(phi), 0, std::sin(phi));
        b.Add(dir * 0.5f + Vector3(0, -1, 0), dir, {static_cast<float>(j) / kSegments, 0});
        b.Add(dir * 0.5f + Vector3(0, 1, 0), dir, {static_cast<float>(j) / kSegments, 1});
    }
    for (int j = 0; j < kSegments; ++j) {
        // Vertices alternate bottom and top, so each column takes two. For j = 1, a is 2 and the
        // quad is 2, 3, 5, 4, which goes round the edge.
        const int a = first + 2 * j;
        b.Quad(a, a + 1, a + 3, a + 2);
    }
    Disc(b, 1.0f, 0.5f, Vector3::up());
    Disc(b, -1.0f, 0.5f, Vector3::down());
    return b.Build("Cylinder");
}

std::shared_ptr<Mesh> MakeCone() {
    Builder b;
    for (int j = 0; j < kSegments; ++j) {
        auto at = [](float phi) { return Vector3(std::cos(phi) * 0.5f, -0.5f, std::sin(phi) * 0.5f); };
        // The cone rises 1 while its radius shrinks by 0.5, so the slope runs along (-0.5, 1); (1,
        // 0.5) is perpendicular to that. Add normalises it.
        auto side = [](float phi) { return Vector3(std::cos(phi), 0.5f, std::sin(phi)); };
        const float p0 = 2.0f * Mathf::PI * static_cast<float>(j) / kSegments;
        const float p1 = 2.0f * Mathf::PI * static_cast<float>(j + 1) / kSegments;
        const int a = b.Add(at(p0), side(p0), {static_cast<float>(j) / kSegments, 0});
        const int c = b.Add(at(p1), side(p1), {static_cast<float>(j + 1) / kSegments, 0});
        // Each segment has its own tip vertex with the normal of its middle angle, because a
        // single shared tip could not face every side.
        const int apex = b.Add({0, 0.5f, 0}, side((p0 + p1) * 0.5f), {(static_cast<float>(j) + 0.5f) / kSegments, 1});
        b.Tri(a, c, apex);
    }
    Disc(b, -0.5f, 0.5f, Vector3::down());
    return b.Build("Cone");
}

std::shared_ptr<Mesh> MakePlane() {
    Builder b;
    const int n = 10;
    // An 11 by 11 grid of vertices makes 10 by 10 unit cells centred on the origin.
    for (int z = 0; z <= n; ++z)
        for (int x = 0; x <= n; ++x)
            b.Add({static_cast<float>(x) - 5.0f, 0, static_cast<float>(z) - 5.0f}, Vector3::up(),
                  {static_cast<float>(x) / n, static_cast<float>(z) / n});
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x) {
            // One row holds n + 1 vertices, so a + n + 1 is the vertex one row further along z.
            // For z = 1 and x = 2, the quad is 13, 14, 25, 24.
            const int a = z * (n + 1) + x;
            b.Quad(a, a + 1, a + n + 2, a + n + 1);
        }
    return b.Build("Plane");
}

std::shared_ptr<Mesh> MakeQuad() {
    Builder b;
    // The normals point to -Z, so the quad faces a viewer who looks along +Z.
    const int a = b.Add({-0.5f, -0.5f, 0}, Vector3::back(), {0, 0});
    const int c = b.Add({0.5f, -0.5f, 0}, Vector3::back(), {1, 0});
    const int d = b.Add({0.5f, 0.5f, 0}, Vector3::back(), {1, 1});
    const int e = b.Add({-0.5f, 0.5f, 0}, Vector3::back(), {0, 1});
    b.Quad(a, c, d, e);
    return b.Build("Quad");
}
}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Indexed by the enum's value, so the order here must follow PrimitiveType. The meshes are
    // built on the first call and shared by all callers, hence const.
    static const std::shared_ptr<const Mesh> meshes[] = {MakeSphere(), MakeCapsule(), MakeCylinder(), MakeCube(),
                                                          MakePlane(),  MakeQuad(),    MakeCone()};
    const auto i = static_cast<std::size_t>(type);
    // A value outside the table gives the cube, at index 3; a negative one becomes a huge unsigned
    // number and ends up there too.
    return i < std::size(meshes) ? meshes[i] : meshes[3];
}

void Mesh::SetVertices(std::vector<Vector3> v) {
    vertices_ = std::move(v);
    // Existing triangles are kept if they still fit the new vertices. A list that does not fit is
    // emptied rather than removed, so sub-mesh numbers stay the same.
    for (auto& tris : submeshes_)
        if (!Validate(tris)) {
            EngineLog::Errorf("Mesh {}: triangles refer past the {} vertices and were dropped", name_, vertices_.size());
            tris.clear();
        }
    RecalculateBounds();
}
void Mesh::SetNormals(std::vector<Vector3> n) { normals_ = std::move(n); }
void Mesh::SetColors(std::vector<Color> c) { colors_ = std::move(c); }
void Mesh::SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }

void Mesh::SetUVs(int channel, std::vector<Vector4> uvs) {
    if (channel < 0 || channel >= static_cast<int>(uvs_.size())) {
        EngineLog::Errorf("Mesh {}: no uv channel {}", name_, channel);
        return;
    }
    // Channel 0 also updates the two-component list, dropping z and w. This must happen before uvs
    // is moved from below.
    if (channel == 0) {
        uv_.clear();
        for (const Vector4& u : uvs) uv_.emplace_back(u.x, u.y);
    }
    uvs_[static_cast<std::size_t>(channel)] = std::move(uvs);
}

std::vector<Vector4> Mesh::GetUVs(int channel) const {
    if (channel < 0 || channel >= static_cast<int>(uvs_.size())) return {};
    // With no four-component data in channel 0, the two-component list is widened with z and w at
    // 0.
    if (channel == 0 && uvs_[0].empty()) {
        std::vector<Vector4> out;
        for (const Vector2& u : uv_) out.emplace_back(u.x, u.y, 0.0f, 0.0f);
        return out;
    }
    return uvs_[static_cast<std::size_t>(channel)];
}

const std::vector<int>& Mesh::triangles() const { return submeshes_.empty() ? kNoTriangles : submeshes_[0]; }

bool Mesh::Validate(const std::vector<int>& tris) const {
    // Indices come in threes, and each must be from 0 to the vertex count less one. An empty list
    // passes.
    if (tris.size() % 3 != 0) return false;
    for (int i : tris)
        if (i < 0 || i >= static_cast<int>(vertices_.size())) return false;
    return true;
}

bool Mesh::SetTriangles(std::vector<int> tris, int submesh) {
    if (submesh < 0 || submesh >= static_cast<int>(submeshes_.size())) {
        EngineLog::Errorf("Mesh {}: no sub-mesh {} (count {})", name_, submesh, submeshes_.size());
        return false;
    }
    // A rejected list leaves the sub-mesh's previous triangles in place.
    if (!Validate(tris)) {
        EngineLog::Errorf("Mesh {}: triangle list of {} indices does not fit {} vertices", name_, tris.size(),
                          vertices_.size());
        return false;
    }
    submeshes_[static_cast<std::size_t>(submesh)] = std::move(tris);
    return true;
}

const std::vector<int>& Mesh::GetTriangles(int submesh) const {
    if (submesh < 0 || submesh >= static_cast<int>(submeshes_.size())) return kNoTriangles;
    return submeshes_[static_cast<std::size_t>(submesh)];
}

// At least one sub-mesh always remains. Shrinking discards the triangles of the removed ones, and
// added ones start empty.
void Mesh::SetSubMeshCount(int count) { submeshes_.resize(static_cast<std::size_t>(std::max(1, count))); }

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than from zero keeps the origin out of the box when the
    // mesh lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& p : vertices_) {
        lo = Vector3::Min(lo, p);
        hi = Vector3::Max(hi, p);
    }
    bounds_.SetMinMax(lo, hi);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3::zero());
    for (const auto& tris : submeshes_)
        for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
            const auto a = static_cast<std::size_t>(tris[i]), b = static_cast<std::size_t>(tris[i + 1]),
                       c = static_cast<std::size_t>(tris[i + 2]);
            // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
            // larger triangles weigh more in a shared vertex's normal. Vertices duplicated at an
            // edge are summed apart, which keeps that edge sharp.
            const Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
            normals_[a] += face;
            normals_[b] += face;
            normals_[c] += face;
        }
    for (Vector3& n : normals_) n = n.normalized();
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    colors_.clear();
    uv_.clear();
    for (auto& u : uvs_) u.clear();
    // One empty sub-mesh is left, so SetTriangles on sub-mesh 0 works right after clearing. The
    // name is kept.
    submeshes_.assign(1, {});
    bounds_ = Bounds();
}

}  // namespace engine
