/*
 * Bakes level geometry into a tiled Detour mesh, carves obstacles into it and answers
 * nearest-point and path queries. Build gathers triangles into a soup, voxelises them per tile
 * with Recast (or loads the voxel layers from a cache file) and has a tile cache turn the layers
 * into mesh tiles. In the Navigation phase Update first lets UpdateObstacles queue carves and
 * rebuild the touched tiles, then steps the crowd on the result. meshEpoch_ rises whenever the
 * mesh changes, which outdates remembered polygon answers. A failed Build leaves no mesh.
 */
#include "engine/navigation/NavigationWorld.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <limits>
#include <type_traits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgentState.h"
#include "engine/navigation/NavCrowd.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSourceGeometry.h"
#include "engine/navigation/OffMeshLink.h"

// Detour can be configured with 64-bit polygon references; FindNearest and the agents' state would
// then cut them short, so such a build stops here.
static_assert(std::is_same_v<dtPolyRef, std::uint32_t>, "poly refs are passed around as 32-bit values");
static_assert(std::is_same_v<dtObstacleRef, std::uint32_t>, "obstacle refs are kept as 32-bit values");

namespace engine {

namespace {

// An average used to size the tile pools: single tiles may hold more layers as long as the total
// fits, and a layer beyond the total is lost with a warning.
constexpr int kExpectedLayersPerTile = 4;
constexpr int kMaxQueryNodes = 4096;
constexpr int kMaxStraightPath = 256;
constexpr int kMaxTileUpdatesPerFrame = 256;
constexpr float kMaxSimplificationError = 1.3f;
constexpr float kObstacleMoveThreshold = 0.1f;

// Area 1 is solid; every other area keeps its number + 1 as the Recast area id (0 is Recast's "no area").
unsigned char RecastArea(int area) {
    // The shift by one keeps area 0 apart from Recast's null area: area 0 becomes 1, area 2
    // becomes 3.
    return area == NavMesh::NotWalkableArea ? RC_NULL_AREA : static_cast<unsigned char>(area + 1);
}
// Undoes that shift, so that the bit number equals the engine's area number: area 2 is Recast area
// 3 and gets flag 1 << 2 = 4. Solid polygons get no flag, so no include mask can match them.
unsigned short AreaFlags(unsigned char recastArea) {
    return recastArea == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (recastArea - 1));
}

// Layers are small and rebuilt often; storing them uncompressed keeps rebuilds cheap.
struct CopyCompressor final : dtTileCacheCompressor {
    // A copy never grows, so a buffer of the input's size is enough for compress.
    int maxCompressedSize(const int bufferSize) override { return bufferSize; }
    dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                      const int maxCompressedSize, int* compressedSize) override {
        if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
        *compressedSize = bufferSize;
        return DT_SUCCESS;
    }
    dtStatus decompress(const unsigned char* compressed, const int compressedSize, unsigned char* buffer,
                        const int maxBufferSize, int* bufferSize) override {
        if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
        *bufferSize = compressedSize;
        return DT_SUCCESS;
    }
};

// Parallel arrays in the layout Detour reads: entry i owns six floats in verts (start, then end)
// and one element in each other array. They must grow together, as count() looks at radii alone.
struct LinkTable {
    std::vector<float> verts, radii;
    std::vector<unsigned short> flags;
    std::vector<unsigned char> areas, dirs;
    std::vector<unsigned int> userIds;
    int count() const { return static_cast<int>(radii.size()); }
};

// Runs for every tile the cache (re)builds: polygon flags from areas, and the authored links.
struct MeshProcess final : dtTileCacheMeshProcess {
    // Points into the same Mesh that owns this object. Carving runs process again long after the
    // build, so the table has to live as long as the tile cache.
    const LinkTable* links = nullptr;
    void process(dtNavMeshCreateParams* params, unsigned char* polyAreas, unsigned short* polyFlags) override {
        for (int i = 0; i < params->polyCount; ++i) polyFlags[i] = AreaFlags(polyAreas[i]);
        // Each tile is handed the whole table; Detour keeps the links that start inside the tile's
        // bounds and ignores the rest.
        if (links && links->count() > 0) {
            params->offMeshConVerts = links->verts.data();
            params->offMeshConRad = links->radii.data();
            params->offMeshConFlags = links->flags.data();
            params->offMeshConAreas = links->areas.data();
            params->offMeshConDir = links->dirs.data();
            params->offMeshConUserID = links->userIds.data();
            params->offMeshConCount = links->count();
        }
    }
};

// Collects the polygon whose closest point has the smallest straight-line distance to the centre.
// Detour calls process in batches, so the best result so far is carried in the members; best stays
// 0 when nothing was found.
class NearestPolyQuery final : public dtPolyQuery {
public:
    NearestPolyQuery(const dtNavMeshQuery& q, const float* center) : q_(q) { dtVcopy(center_, center); }
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            float pt[3];
            bool over = false;
            if (dtStatusFailed(q_.closestPointOnPoly(refs[i], center_, pt, &over))) continue;
            const float d2 = dtVdistSqr(center_, pt);
            // The strict comparison lets the first of two equally near polygons win.
            if (d2 < bestD2) {
                bestD2 = d2;
                best = refs[i];
                dtVcopy(bestPt, pt);
            }
        }
    }
    dtPolyRef best = 0;
    float bestPt[3] = {};
    float bestD2 = std::numeric_limits<float>::max();

private:
    const dtNavMeshQuery& q_;
    float center_[3];
};

// The build's input in one flat list: triangle t owns verts[9t] to verts[9t + 8] and areas[t]. The
// bounds start inverted, so that the first vertex sets both of them.
struct Soup {
    std::vector<float> verts;  // 9 per triangle
    std::vector<unsigned char> areas;
    float bmin[3] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                     std::numeric_limits<float>::max()};
    float bmax[3] = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                     -std::numeric_limits<float>::max()};
    bool anyWalkable = false;
};

// Appends one source's triangles to the soup. An unusable area drops the whole source, a bad index
// only its own triangle; both are reported by name.
void AddSource(const NavMeshBuildSource& src, float slopeDeg, Soup& soup, const char* what) {
    if (src.area < 0 || src.area >= NavMesh::MaxAreas) {
        EngineLog::Warningf("NavMesh build: {} has area {} outside 0..{}; skipped", what, src.area, NavMesh::MaxAreas - 1);
        return;
    }
    const int nv = static_cast<int>(src.vertices.size());
    // The upward part of a unit normal is the cosine of the slope, so a limit of 45 degrees gives
    // about 0.707, and a 30 degree ramp (0.866) passes.
    const float walkableY = std::cos(slopeDeg * Mathf::Deg2Rad);
    const unsigned char area = RecastArea(src.area);
    bool badIndex = false;
    // Stops before an incomplete triple: seven indices yield two triangles and the last index is
    // ignored.
    for (std::size_t t = 0; t + 2 < src.indices.size(); t += 3) {
        const int ia = src.indices[t], ib = src.indices[t + 1], ic = src.indices[t + 2];
        if (ia < 0 || ib < 0 || ic < 0 || ia >= nv || ib >= nv || ic >= nv) {
            badIndex = true;
            continue;
        }
        const Vector3& a = src.vertices[static_cast<std::size_t>(ia)];
        const Vector3& b = src.vertices[static_cast<std::size_t>(ib)];
        const Vector3& c = src.vertices[static_cast<std::size_t>(ic)];
        const Vector3 n = Vector3::Cross(b - a, c - a).normalized();
        // Two-sided: sources come from tools with either winding.
        const bool walkable = area != RC_NULL_AREA && std::fabs(n.y) > walkableY;
        // Triangles that are too steep or of the solid area stay in the soup with the null area:
        // they still become voxels that block, and they still widen the bounds.
        soup.areas.push_back(walkable ? area : RC_NULL_AREA);
        soup.anyWalkable = soup.anyWalkable || walkable;
        for (const Vector3* v : {&a, &b, &c}) {
            const float p[3] = {v->x, v->y, v->z};
            soup.verts.insert(soup.verts.end(), p, p + 3);
            dtVmin(soup.bmin, p);
            dtVmax(soup.bmax, p);
        }
    }
    if (badIndex) EngineLog::Warningf("NavMesh build: {} has triangle indices out of range; those triangles are skipped", what);
}

// Everything the tiles are made from; a cache file is only used when its key matches.
std::uint64_t BuildKey(const NavMeshBuildSettings& s, const Soup& soup) {
    // The hash runs over raw bytes in order, so the same triangles in another order give another
    // key. Build passes its clamped settings, so two inputs that clamp to the same values share a
    // key. Links are left out because the stored layers do not contain them.
    std::uint64_t h = 1469598103934665603ull;
    const auto mix = [&h](const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    };
    const float fields[] = {s.agentRadius, s.agentHeight, s.agentClimb, s.agentSlope, s.cellSize, s.cellHeight};
    mix(fields, sizeof fields);
    mix(&s.tileSize, sizeof s.tileSize);
    mix(&s.maxObstacles, sizeof s.maxObstacles);
    // Positions are already in world space here, so moving a source object changes the key as
    // well.
    mix(soup.verts.data(), soup.verts.size() * sizeof(float));
    mix(soup.areas.data(), soup.areas.size());
    return h;
}

constexpr std::uint32_t kCacheMagic = 0x56414e45;  // "ENAV"
// A file with another number is refused; raise it when the file layout or the way layers are made
// changes, since BuildKey covers only the input.
constexpr std::uint32_t kCacheVersion = 1;

// Reads magic, version, key and tile count, then a size and a blob for each layer. False means
// that the caller must rasterise; by then some tiles may already be in the cache. A missing file
// or another key fails silently, a damaged one with a warning.
bool LoadTiles(const std::string& path, std::uint64_t key, dtTileCache& cache) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::uint32_t magic = 0, version = 0;
    std::uint64_t fileKey = 0;
    std::int32_t count = 0;
    in.read(reinterpret_cast<char*>(&magic), sizeof magic);
    in.read(reinterpret_cast<char*>(&version), sizeof version);
    in.read(reinterpret_cast<char*>(&fileKey), sizeof fileKey);
    in.read(reinterpret_cast<char*>(&count), sizeof count);
    if (!in || magic != kCacheMagic || version != kCacheVersion || fileKey != key) return false;
    // getTileCount is the cache's capacity, not the number of tiles in use, so this rejects a
    // count that could not fit.
    if (count < 0 || count > cache.getTileCount()) {
        EngineLog::Warningf("NavMesh cache {} is damaged; rebuilding", path);
        return false;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t size = 0;
        in.read(reinterpret_cast<char*>(&size), sizeof size);
        // A blob has to hold at least its layer header; the upper limit of 16 MiB keeps a corrupt
        // size from causing a huge allocation.
        if (!in || size < static_cast<std::int32_t>(sizeof(dtTileCacheLayerHeader)) || size > (1 << 24)) {
            EngineLog::Warningf("NavMesh cache {} is damaged; rebuilding", path);
            return false;
        }
        auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<std::size_t>(size), DT_ALLOC_PERM));
        if (!data) return false;
        in.read(reinterpret_cast<char*>(data), size);
        // With the free-data flag the cache owns the blob once addTile succeeds. After a failure
        // it is still ours, hence the dtFree below.
        if (!in || dtStatusFailed(cache.addTile(data, size, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
            dtFree(data);
            EngineLog::Warningf("NavMesh cache {} is damaged; rebuilding", path);
            return false;
        }
    }
    return true;
}

// Written beside the target and renamed over it, so that a crash never leaves half a file.
void SaveTiles(const std::string& path, std::uint64_t key, const dtTileCache& cache) {
    const std::string tmp = path + ".tmp";
    {
        // The enclosing block closes the stream before the rename.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        std::int32_t count = 0;
        // The loop visits every slot of the pool, used or not. The count is written ahead of the
        // tiles, so the used ones are counted first, with the same test as in the writing loop.
        for (int i = 0; i < cache.getTileCount(); ++i)
            if (cache.getTile(i)->header && cache.getTile(i)->data) ++count;
        out.write(reinterpret_cast<const char*>(&kCacheMagic), sizeof kCacheMagic);
        out.write(reinterpret_cast<const char*>(&kCacheVersion), sizeof kCacheVersion);
        out.write(reinterpret_cast<const char*>(&key), sizeof key);
        out.write(reinterpret_cast<const char*>(&count), sizeof count);
        for (int i = 0; i < cache.getTileCount(); ++i) {
            const dtCompressedTile* t = cache.getTile(i);
            if (!t->header || !t->data) continue;
            const std::int32_t size = t->dataSize;
            out.write(reinterpret_cast<const char*>(&size), sizeof size);
            // The blob starts with the layer header, so nothing else has to be stored for
            // LoadTiles to pass it back to addTile.
            out.write(reinterpret_cast<const char*>(t->data), size);
        }
        if (!out) {
            EngineLog::Warningf("NavMesh cache {} could not be written", path);
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) EngineLog::Warningf("NavMesh cache {} could not be written: {}", path, ec.message());
}

// Carries the Recast free function in the type, so the pointers below stay as small as raw ones
// and every `continue` in the tile loop releases its buffers.
template <class T, void (*Free)(T*)>
struct Deleter {
    void operator()(T* p) const { Free(p); }
};
using HeightfieldPtr = std::unique_ptr<rcHeightfield, Deleter<rcHeightfield, rcFreeHeightField>>;
using CompactPtr = std::unique_ptr<rcCompactHeightfield, Deleter<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using LayerSetPtr = std::unique_ptr<rcHeightfieldLayerSet, Deleter<rcHeightfieldLayerSet, rcFreeHeightfieldLayerSet>>;

}  // namespace

struct NavigationWorld::Mesh {
    // The tile cache was given pointers to alloc, compressor and process. The destructor's body
    // runs before members are destroyed, so these still exist while the cache is freed.
    ~Mesh() {
        dtFreeNavMeshQuery(query);
        dtFreeTileCache(cache);
        dtFreeNavMesh(nav);
    }
    dtNavMesh* nav = nullptr;
    dtTileCache* cache = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtTileCacheAlloc alloc;
    CopyCompressor compressor;
    MeshProcess process;
    LinkTable links;
    // Ids start at 1 so that 0 can mean no link: the first link has id 1 and sits at index 0.
    std::vector<Ref<OffMeshLink>> linkComponents;  // userId - 1
};

// The world's record of one obstacle: what was carved, what it was carved from and the settings
// last read. Transforms and the world's lists hold raw pointers to it, so entries are kept in
// individual allocations and recycled through nextFree rather than moved.
struct NavigationWorld::ObstacleEntry final : TransformWatcher {
    NavigationWorld* world = nullptr;
    Ref<NavMeshObstacle> obstacle;
    dtObstacleRef ref = 0;  // 0: not carved
    NavMeshObstacle::Shape shape = NavMeshObstacle::Shape::Box;
    // The placement as carved, in world space. It stays unchanged through moves too small to carve
    // again, so that later moves are measured from the actual hole.
    Vector3 center;
    Vector3 halfExtents;
    float yaw = 0;
    // What the carve was made from; unchanged, the carve stands without recomputing the placement.
    Vector3 localSize;
    Vector3 localCenter;
    Transform* transform = nullptr;  // the obstacle's, while watched (until it is destroyed)
    // The obstacle's settings as the world last read them (again after any obstacle's setter ran).
    bool setCarving = false;
    NavMeshObstacle::Shape setShape = NavMeshObstacle::Shape::Box;
    Vector3 setSize;
    Vector3 setCenter;
    std::uint64_t order = 0;  // when it was enabled: the entries' order
    bool listed = false;      // in the world's unsettled list
    ObstacleEntry* nextFree = nullptr;

    void ReadSettings(const NavMeshObstacle& o) {
        setCarving = o.carving();
        setShape = o.shape();
        setSize = o.size();
        setCenter = o.center();
    }
    // Carved as last read, and its transform cleared since: nothing can change until it moves or a
    // setter runs.
    bool Settled() const {
        // Reads the transform without a check when a carve exists, so UpdateObstacles releases
        // entries whose transform is gone before it asks.
        return ref && setCarving && !transform->hasChanged() && shape == setShape && localSize == setSize &&
               localCenter == setCenter;
    }
    // Only puts the entry on the list; the carve itself waits for the next UpdateObstacles.
    void TransformChanged() override { world->Unsettle(*this); }
    void TransformDestroyed() override {
        transform = nullptr;
        world->Unsettle(*this);
    }
};

// From here on the hook drives the world; the destructor has to remove it because the callback
// captures `this`.
NavigationWorld::NavigationWorld(Application& app) : app_(app), crowd_(std::make_unique<NavCrowd>()) {
    hook_ = app_.AddHook(Phase::Navigation, [this] { Update(Time::deltaTime()); });
}

NavigationWorld::~NavigationWorld() {
    app_.RemoveHook(hook_);
    // The entries die with the world, and a transform that outlives it would otherwise notify
    // freed memory.
    for (ObstacleEntry* e : obstacles_)
        if (e->transform) e->transform->RemoveWatcher(e);
    // Agents that outlive the world look it up again (and find none).
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get()) a->state_->world = nullptr;
}

bool NavigationWorld::isBuilt() const { return mesh_ != nullptr; }
dtNavMesh* NavigationWorld::navMesh() const { return mesh_ ? mesh_->nav : nullptr; }
dtNavMeshQuery* NavigationWorld::query() const { return mesh_ ? mesh_->query : nullptr; }

void NavigationWorld::FilterForMask(int areaMask, dtQueryFilter& filter) {
    // Detour flags are 16 bits wide, so only areas 0 to 15 can be selected. A mask of 5 (bits 0
    // and 2) admits areas 0 and 2.
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & 0xFFFFu));
    filter.setExcludeFlags(0);
}

// Drops the mesh and everything that refers to it, while agents and obstacles stay registered.
// Build begins with this, so an early return from there leaves the world without a mesh.
void NavigationWorld::Clear() {
    mesh_.reset();
    ++meshEpoch_;
    // The references belonged to the tile cache just destroyed; used on a new cache they could
    // name another obstacle. With ref at 0 and the entry listed, each obstacle is carved afresh
    // into the next mesh.
    for (ObstacleEntry* e : obstacles_) e->ref = 0;
    UnsettleAll();
    // Removals still queued refer to the old cache as well.
    pendingRemovals_.clear();
    cacheUpToDate_ = true;
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get()) {
            a->ClearPath();
            a->state_->onMesh = false;
            a->state_->onLink = false;
        }
}

// Replaces the mesh from the source components, the extra sources and the links. Obstacles are not
// carved here; that happens in the next UpdateObstacles. Returns false when there is nothing to
// walk on, the grid is too large or Detour cannot be set up.
bool NavigationWorld::Build(const NavMeshBuildSettings& in, std::span<const NavMeshBuildSource> extraSources) {
    Clear();
    usedCache_ = false;
    NavMeshBuildSettings s = in;
    // The cell sizes are divisors below, so zero and negative values are raised to a small
    // positive one.
    s.cellSize = std::max(s.cellSize, 0.01f);
    s.cellHeight = std::max(s.cellHeight, 0.01f);
    s.tileSize = std::clamp(s.tileSize, 8, 255);  // layer sizes are stored in a byte
    s.maxObstacles = std::max(s.maxObstacles, 1);
    settings_ = s;

    Soup soup;
    // Enabled and active rather than isActiveAndEnabled: a scene builder may build before the
    // enable callbacks of its objects have run.
    const auto usable = [](const Component* c) { return c->enabled() && c->gameObject()->activeInHierarchy(); };
    // Reads each component at this moment; later changes to a source have no effect until the next
    // Build.
    for (NavMeshSourceGeometry* g : FindObjectsOfType<NavMeshSourceGeometry>())
        if (usable(g)) AddSource(g->ToBuildSource(), s.agentSlope, soup, g->gameObject()->name().c_str());
    for (const NavMeshBuildSource& src : extraSources) AddSource(src, s.agentSlope, soup, "a raw source");
    if (!soup.anyWalkable) {
        EngineLog::Warning("NavMesh build: no walkable geometry");
        return false;
    }

    // Held locally until the build has succeeded, so queries never meet a half-built mesh.
    auto mesh = std::make_unique<Mesh>();
    for (OffMeshLink* l : FindObjectsOfType<OffMeshLink>()) {
        if (!usable(l)) continue;
        if (l->area() < 0 || l->area() >= NavMesh::MaxAreas || l->area() == NavMesh::NotWalkableArea) {
            EngineLog::Warningf("NavMesh build: link on {} has unusable area {}; skipped", l->gameObject()->name(), l->area());
            continue;
        }
        const Vector3 a = l->worldStart(), b = l->worldEnd();
        LinkTable& t = mesh->links;
        t.verts.insert(t.verts.end(), {a.x, a.y, a.z, b.x, b.y, b.z});
        // The radius later serves as the half-width of the search for a landing spot, which a zero
        // would reduce to a line.
        t.radii.push_back(std::max(l->radius(), 0.01f));
        const unsigned char area = RecastArea(l->area());
        t.areas.push_back(area);
        t.flags.push_back(AreaFlags(area));
        t.dirs.push_back(l->biDirectional() ? DT_OFFMESH_CON_BIDIR : 0);
        mesh->linkComponents.emplace_back(l);
        // The component was appended just before, so the size is its index plus one.
        t.userIds.push_back(static_cast<unsigned int>(mesh->linkComponents.size()));
    }
    // The address stays valid when the pointer moves into mesh_, because the Mesh object itself
    // does not move.
    mesh->process.links = &mesh->links;

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Sizes turn into whole voxels, rounded against the agent: height and radius up, climb down.
    // With the default settings, 2.0 / 0.1 gives 20, 0.75 / 0.1 gives 7 and 0.5 / 0.2 gives 3.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.tileSize = s.tileSize;
    // Extra cells around each tile let erosion and filtering see the neighbouring geometry, so
    // tiles agree along their shared edge. A radius of 3 gives a border of 6, and a 64-cell tile
    // is voxelised as 76 by 76.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.walkableHeight = std::max(cfg.walkableHeight, 3);
    dtVcopy(cfg.bmin, soup.bmin);
    dtVcopy(cfg.bmax, soup.bmax);
    // Room above the highest surface so that its spans have headroom.
    cfg.bmax[1] += s.agentHeight;

    int gw = 0, gh = 0;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &gw, &gh);
    // Rounds up, so a partly filled last tile still counts: 130 cells at 64 per tile give (130 +
    // 63) / 64 = 3 tiles.
    const int tw = (gw + s.tileSize - 1) / s.tileSize;
    const int th = (gh + s.tileSize - 1) / s.tileSize;
    // The mesh stores each layer as a tile of its own, so the pool needs room for layers, not only
    // for grid cells. The loop below finds the smallest power of two that holds them.
    const int wantedTiles = tw * th * kExpectedLayersPerTile;
    int tileBits = 0;
    while ((1 << tileBits) < wantedTiles) ++tileBits;
    if (tileBits > 14) {
        EngineLog::Errorf("NavMesh build: {}x{} tiles are too many; raise tileSize or cellSize", tw, th);
        return false;
    }
    // Tile and polygon numbers share 22 bits of a 32-bit reference, which leaves Detour the 10
    // bits it requires for its salt. A 10 by 10 grid wants 400 tiles, so it takes 9 tile bits
    // (512) and leaves 13 for polygons (8192 per tile).
    const int polyBits = 22 - tileBits;

    dtTileCacheParams tcp{};
    dtVcopy(tcp.orig, cfg.bmin);
    tcp.cs = cfg.cs;
    tcp.ch = cfg.ch;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    // The tile cache takes the agent's size in world units, unlike rcConfig, which holds voxels.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentClimb;
    tcp.maxSimplificationError = kMaxSimplificationError;
    tcp.maxTiles = wantedTiles;
    tcp.maxObstacles = s.maxObstacles;

    dtNavMeshParams nmp{};
    dtVcopy(nmp.orig, cfg.bmin);
    nmp.tileWidth = s.tileSize * cfg.cs;
    nmp.tileHeight = s.tileSize * cfg.cs;
    nmp.maxTiles = 1 << tileBits;
    nmp.maxPolys = 1 << polyBits;

    mesh->nav = dtAllocNavMesh();
    mesh->cache = dtAllocTileCache();
    mesh->query = dtAllocNavMeshQuery();
    // The query is bound to this mesh object and sees tiles added later, so it can be initialised
    // while the mesh is still empty.
    if (!mesh->nav || !mesh->cache || !mesh->query || dtStatusFailed(mesh->nav->init(&nmp)) ||
        dtStatusFailed(mesh->cache->init(&tcp, &mesh->alloc, &mesh->compressor, &mesh->process)) ||
        dtStatusFailed(mesh->query->init(mesh->nav, kMaxQueryNodes))) {
        EngineLog::Error("NavMesh build: could not set up the mesh");
        return false;
    }

    bool tilesLost = false;
    // Fills the tile cache from the soup. It looks up mesh->cache when called, so it also works
    // after a failed load has replaced the cache. A tile that fails is skipped and noted in
    // tilesLost, and the others carry on.
    const auto rasterize = [&] {
        // Triangles bucketed by the tiles (with border) they touch.
        const float tcs = s.tileSize * cfg.cs;
        const float border = cfg.borderSize * cfg.cs;
        std::vector<std::vector<int>> buckets(static_cast<std::size_t>(tw * th));
        const int ntris = static_cast<int>(soup.areas.size());
        for (int t = 0; t < ntris; ++t) {
            const float* v = &soup.verts[static_cast<std::size_t>(t) * 9];
            const float minx = std::min({v[0], v[3], v[6]}) - border, maxx = std::max({v[0], v[3], v[6]}) + border;
            const float minz = std::min({v[2], v[5], v[8]}) - border, maxz = std::max({v[2], v[5], v[8]}) + border;
            // With tiles 12.8 wide and a border of 1.2, a triangle from x = 12 to 13 (measured
            // from bmin) widens to 10.8..14.2 and lands in tiles 0 and 1. The border can reach
            // past the grid, so the result is clamped to tiles that exist.
            const int x0 = std::clamp(static_cast<int>(std::floor((minx - cfg.bmin[0]) / tcs)), 0, tw - 1);
            const int x1 = std::clamp(static_cast<int>(std::floor((maxx - cfg.bmin[0]) / tcs)), 0, tw - 1);
            const int z0 = std::clamp(static_cast<int>(std::floor((minz - cfg.bmin[2]) / tcs)), 0, th - 1);
            const int z1 = std::clamp(static_cast<int>(std::floor((maxz - cfg.bmin[2]) / tcs)), 0, th - 1);
            for (int z = z0; z <= z1; ++z)
                for (int x = x0; x <= x1; ++x) buckets[static_cast<std::size_t>(z * tw + x)].push_back(t);
        }

        rcContext ctx(false);
        std::vector<float> tileVerts;
        std::vector<unsigned char> tileAreas;
        for (int ty = 0; ty < th; ++ty) {
            for (int tx = 0; tx < tw; ++tx) {
                const auto& bucket = buckets[static_cast<std::size_t>(ty * tw + tx)];
                // Nothing touches this tile, so it gets no layer and simply stays a gap in the
                // mesh.
                if (bucket.empty()) continue;
                tileVerts.clear();
                tileAreas.clear();
                for (int t : bucket) {
                    const float* v = &soup.verts[static_cast<std::size_t>(t) * 9];
                    // The rasteriser overload used here takes loose vertices, three per triangle,
                    // so the bucket is copied into one contiguous run.
                    tileVerts.insert(tileVerts.end(), v, v + 9);
                    tileAreas.push_back(soup.areas[static_cast<std::size_t>(t)]);
                }
                float tbmin[3], tbmax[3];
                dtVcopy(tbmin, cfg.bmin);
                dtVcopy(tbmax, cfg.bmax);
                // Tile 1 spans 12.8 to 25.6; with the border it covers 11.6 to 26.8, which is 15.2
                // units or the 76 cells of cfg.width.
                tbmin[0] = cfg.bmin[0] + tx * tcs - border;
                tbmin[2] = cfg.bmin[2] + ty * tcs - border;
                tbmax[0] = cfg.bmin[0] + (tx + 1) * tcs + border;
                tbmax[2] = cfg.bmin[2] + (ty + 1) * tcs + border;

                HeightfieldPtr solid(rcAllocHeightfield());
                CompactPtr chf(rcAllocCompactHeightfield());
                LayerSetPtr lset(rcAllocHeightfieldLayerSet());
                if (!solid || !chf || !lset ||
                    !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, tbmin, tbmax, cfg.cs, cfg.ch) ||
                    !rcRasterizeTriangles(&ctx, tileVerts.data(), tileAreas.data(), static_cast<int>(tileAreas.size()), *solid,
                                          cfg.walkableClimb)) {
                    tilesLost = true;
                    continue;
                }
                // The order matters: the first filter makes low steps walkable again and would
                // undo the ledge filter if it ran after it. All three work on the solid spans, so
                // they must finish before the compact field is built.
                rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
                rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
                rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
                if (!rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf) ||
                    !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) ||
                    !rcBuildHeightfieldLayers(&ctx, *chf, cfg.borderSize, cfg.walkableHeight, *lset)) {
                    tilesLost = true;
                    continue;
                }
                // Floors above one another become separate layers, told apart by tlayer at the
                // same tx and ty.
                for (int i = 0; i < lset->nlayers; ++i) {
                    const rcHeightfieldLayer& layer = lset->layers[i];
                    dtTileCacheLayerHeader header{};
                    header.magic = DT_TILECACHE_MAGIC;
                    header.version = DT_TILECACHE_VERSION;
                    header.tx = tx;
                    header.ty = ty;
                    header.tlayer = i;
                    dtVcopy(header.bmin, layer.bmin);
                    dtVcopy(header.bmax, layer.bmax);
                    header.width = static_cast<unsigned char>(layer.width);
                    header.height = static_cast<unsigned char>(layer.height);
                    header.minx = static_cast<unsigned char>(layer.minx);
                    header.maxx = static_cast<unsigned char>(layer.maxx);
                    header.miny = static_cast<unsigned char>(layer.miny);
                    header.maxy = static_cast<unsigned char>(layer.maxy);
                    header.hmin = static_cast<unsigned short>(layer.hmin);
                    header.hmax = static_cast<unsigned short>(layer.hmax);
                    unsigned char* data = nullptr;
                    int dataSize = 0;
                    if (dtStatusFailed(dtBuildTileCacheLayer(&mesh->compressor, &header, layer.heights, layer.areas, layer.cons,
                                                             &data, &dataSize))) {
                        tilesLost = true;
                        continue;
                    }
                    // Fails, among other cases, when the pool sized from the expected layer count
                    // is full. The blob then still belongs to us.
                    if (dtStatusFailed(mesh->cache->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                        dtFree(data);
                        tilesLost = true;
                    }
                }
            }
        }
    };
    // Computed from the clamped settings and the finished soup, before a load is tried.
    const std::uint64_t key = BuildKey(s, soup);
    if (!s.cacheFile.empty()) {
        usedCache_ = LoadTiles(s.cacheFile, key, *mesh->cache);
        if (!usedCache_) {
            // A failed load may have added some tiles: start from an empty cache.
            dtFreeTileCache(mesh->cache);
            mesh->cache = dtAllocTileCache();
            if (!mesh->cache || dtStatusFailed(mesh->cache->init(&tcp, &mesh->alloc, &mesh->compressor, &mesh->process))) {
                EngineLog::Error("NavMesh build: could not set up the mesh");
                return false;
            }
        }
    }
    if (!usedCache_) {
        rasterize();
        // An incomplete set is not saved, because the next start would load it as if it were
        // whole.
        if (!s.cacheFile.empty() && !tilesLost) SaveTiles(s.cacheFile, key, *mesh->cache);
    }
    // Turns the stored layers into mesh tiles, running MeshProcess on each. A tile that already
    // exists is replaced, so it can be called again once the links have moved.
    const auto buildAll = [&] {
        for (int ty = 0; ty < th; ++ty)
            for (int tx = 0; tx < tw; ++tx) mesh->cache->buildNavMeshTilesAt(tx, ty, mesh->nav);
    };
    buildAll();
    // Detour connects a link end only to polygons of the tile whose bounds hold that end, so an
    // end authored just beside a tile border would dangle: move the ends onto the mesh and rebuild.
    if (mesh->links.count() > 0) {
        dtQueryFilter all;
        for (int i = 0; i < mesh->links.count(); ++i) {
            const float r = mesh->links.radii[static_cast<std::size_t>(i)];
            // Searches sideways as far as the link's radius and vertically as far as an agent can
            // climb. If no polygon lies in that box, the end stays where it was authored.
            const float h[3] = {r, s.agentClimb, r};
            for (int end = 0; end < 2; ++end) {
                // Six floats per link: the end point of link 2 starts at 2 * 6 + 3 = 15. The table
                // is changed in place, so tiles rebuilt later for obstacles use the moved ends
                // too.
                float* v = &mesh->links.verts[static_cast<std::size_t>(i * 6 + end * 3)];
                dtPolyRef ref = 0;
                float nearest[3];
                if (dtStatusSucceed(mesh->query->findNearestPoly(v, h, &all, &ref, nearest)) && ref) dtVcopy(v, nearest);
            }
        }
        buildAll();
    }
    if (tilesLost) EngineLog::Warning("NavMesh build: some tiles could not be built");

    // From here on queries see the new mesh; the agents are placed after that, since Place works
    // against this world.
    mesh_ = std::move(mesh);
    meshChanged_ = true;
    ++meshEpoch_;
    RebuildAgentsOnNewMesh();
    return true;
}

void NavigationWorld::RebuildAgentsOnNewMesh() {
    // Clear marked the agents as off the mesh, so each active one is placed again from its
    // transform, lowered by its base offset.
    for (auto& r : agents_) {
        NavMeshAgent* a = r.get();
        if (!a || !a->isActiveAndEnabled()) continue;
        const bool hadPath = a->state_->hasPath;
        a->Place(*this, a->transform()->position() - Vector3(0, a->baseOffset(), 0), hadPath);
    }
}

// Finds the polygon point nearest to p inside a box of the given half extents. Both coordinates
// and extents have to be finite. On failure ref is 0 and nearest is left alone.
bool NavigationWorld::FindNearest(const Vector3& p, const Vector3& halfExtents, const dtQueryFilter& filter,
                                  std::uint32_t& ref, Vector3& nearest) const {
    ref = 0;
    if (!mesh_ || !std::isfinite(p.sqrMagnitude()) || !std::isfinite(halfExtents.sqrMagnitude())) return false;
    const float c[3] = {p.x, p.y, p.z};
    const float h[3] = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
    const unsigned short include = filter.getIncludeFlags(), exclude = filter.getExcludeFlags();
    // Recent answers are reused only for bit-identical input, the same filter flags and the same
    // epoch. A rebuilt tile may give its polygons new references, so an answer from an older epoch
    // must not be returned.
    for (const NearestAnswer& a : nearest_)
        if (a.epoch == meshEpoch_ && a.include == include && a.exclude == exclude && std::memcmp(a.p, c, sizeof c) == 0 &&
            std::memcmp(a.h, h, sizeof h) == 0) {
            ref = a.ref;
            nearest = a.nearest;
            return true;
        }
    NearestPolyQuery q(*mesh_->query, c);
    if (dtStatusFailed(mesh_->query->queryPolygons(c, h, &filter, &q)) || !q.best) return false;
    ref = q.best;
    nearest = FromDt(q.bestPt);
    // A ring: once the array is full the oldest answer is overwritten. Failed searches have
    // returned above and are not remembered.
    NearestAnswer& kept = nearest_[nearestNext_++ % std::size(nearest_)];
    std::memcpy(kept.p, c, sizeof c);
    std::memcpy(kept.h, h, sizeof h);
    kept.include = include;
    kept.exclude = exclude;
    kept.epoch = meshEpoch_;
    kept.ref = ref;
    kept.nearest = nearest;
    return true;
}

bool NavigationWorld::SamplePosition(const Vector3& p, NavMeshHit& hit, float maxDistance, int areaMask) const {
    hit = NavMeshHit{};
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!mesh_ || !(maxDistance >= 0.0f) || !std::isfinite(p.sqrMagnitude())) return false;
    dtQueryFilter filter;
    FilterForMask(areaMask, filter);
    std::uint32_t ref = 0;
    Vector3 nearest;
    // The box reaches the sphere's corners; the distance check below trims it to the sphere.
    if (!FindNearest(p, Vector3(maxDistance, maxDistance, maxDistance), filter, ref, nearest)) return false;
    const float d = Vector3::Distance(p, nearest);
    // With a limit of 1, a point offset by (0.8, 0, 0.8) lies in the box but 1.13 away, so it is
    // refused. As the nearest point was returned, no other one can be within the limit.
    if (d > maxDistance) return false;
    unsigned char area = 0;
    mesh_->nav->getPolyArea(ref, &area);
    hit.position = nearest;
    hit.distance = d;
    // The same bit that an area mask uses, so callers can test it against their own mask.
    hit.mask = AreaFlags(area);
    hit.hit = true;
    return true;
}

// Snaps both ends to the mesh, finds a corridor of polygons and straightens it into corners.
// Partial paths also return true, so callers have to look at the status.
bool NavigationWorld::CalculatePath(const Vector3& source, const Vector3& target, int areaMask, NavMeshPath& path) const {
    // Resets the status to PathInvalid, which is what each early return below leaves behind.
    path.ClearCorners();
    if (!mesh_) return false;
    dtQueryFilter filter;
    FilterForMask(areaMask, filter);
    std::uint32_t startRef = 0, endRef = 0;
    Vector3 start, end;
    if (!FindNearest(source, NavMesh::PathQueryExtents(), filter, startRef, start) ||
        !FindNearest(target, NavMesh::PathQueryExtents(), filter, endRef, end))
        return false;
    dtPolyRef polys[NavAgentState::kMaxPath];
    int npolys = 0;
    float s[3], e[3];
    ToDt(start, s);
    ToDt(end, e);
    mesh_->query->findPath(startRef, endRef, s, e, &filter, polys, &npolys, NavAgentState::kMaxPath);
    if (npolys == 0) return false;
    // The corridor stops short when the target cannot be reached or the polygon buffer is full.
    // The end then moves to the point of the last polygon closest to the target, so that the
    // straight path stays inside the corridor.
    const bool partial = polys[npolys - 1] != endRef;
    if (partial) mesh_->query->closestPointOnPoly(polys[npolys - 1], e, e, nullptr);
    float straight[kMaxStraightPath * 3];
    int nstraight = 0;
    if (dtStatusFailed(mesh_->query->findStraightPath(s, e, polys, npolys, straight, nullptr, nullptr, &nstraight,
                                                      kMaxStraightPath)))
        return false;
    for (int i = 0; i < nstraight; ++i) path.corners_.push_back(FromDt(&straight[i * 3]));
    path.status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return true;
}

// Can be called again for an agent already registered: it is not listed twice, but its filter is
// refreshed and it is placed anew.
void NavigationWorld::AddAgent(NavMeshAgent* agent) {
    if (!agent) return;
    NavAgentState& st = *agent->state_;
    if (!st.registered) agents_.emplace_back(agent);
    st.registered = true;
    st.world = this;
    FilterForMask(agent->areaMask(), st.filter);
    // The mesh position is the transform minus the base offset: a pivot at height 1 with an offset
    // of 1 puts the agent at height 0.
    agent->Place(*this, agent->transform()->position() - Vector3(0, agent->baseOffset(), 0), false);
}

void NavigationWorld::RemoveAgent(NavMeshAgent* agent) {
    if (!agent) return;
    agent->ClearPath();
    NavAgentState& st = *agent->state_;
    st.registered = false;
    st.world = nullptr;
    st.onMesh = false;
    st.onLink = false;
    st.link = {};
    st.vel = st.desiredVel = st.newVel = Vector3::zero();
    // Also sweeps out references whose agent has been destroyed.
    std::erase_if(agents_, [agent](const Ref<NavMeshAgent>& r) { return !r || r.get() == agent; });
}

void NavigationWorld::AddObstacle(NavMeshObstacle* obstacle) {
    if (!obstacle) return;
    for (const ObstacleEntry* e : obstacles_)
        if (e->obstacle.get() == obstacle) return;
    // A recycled entry is reset to its defaults first, so no carve reference or list flag from its
    // former obstacle survives.
    ObstacleEntry* e = freeObstacles_;
    if (e) {
        freeObstacles_ = e->nextFree;
        *e = ObstacleEntry{};
    } else {
        e = obstacleStore_.emplace_back(std::make_unique<ObstacleEntry>()).get();
        unsettled_.reserve(obstacleStore_.size());  // so hearing of a move never allocates
    }
    e->world = this;
    e->obstacle = obstacle;
    e->transform = obstacle->transform();
    e->transform->AddWatcher(e);
    e->ReadSettings(*obstacle);
    // Gives the entry a rank that sorting can restore after moves have listed entries in arbitrary
    // order.
    e->order = ++obstacleOrder_;
    obstacles_.push_back(e);
    Unsettle(*e);
}

void NavigationWorld::RemoveObstacle(NavMeshObstacle* obstacle) {
    if (!obstacle) return;
    for (ObstacleEntry* e : obstacles_) {
        if (e->obstacle.get() != obstacle) continue;
        // The tile cache is changed only in UpdateObstacles, so the hole stays until then.
        if (e->ref) pendingRemovals_.push_back(e->ref);
        // A released entry may be handed out again at once; a pointer left in the list would then
        // stand for the wrong obstacle.
        if (e->listed) std::erase(unsettled_, e);
        Release(e);
        // Release has erased from obstacles_, so the loop must not go on.
        return;
    }
}

// Returns an entry to the free list. The caller has already queued its carve for removal and taken
// it off the unsettled list.
void NavigationWorld::Release(ObstacleEntry* e) {
    if (e->transform) e->transform->RemoveWatcher(e);
    std::erase(obstacles_, e);
    e->obstacle.Reset();
    e->transform = nullptr;
    e->nextFree = freeObstacles_;
    freeObstacles_ = e;
}

void NavigationWorld::Unsettle(ObstacleEntry& e) {
    // The flag keeps an entry from being listed twice, which also keeps the list within the
    // capacity reserved in AddObstacle.
    if (e.listed) return;
    e.listed = true;
    unsettled_.push_back(&e);
}

void NavigationWorld::UnsettleAll() {
    for (ObstacleEntry* e : obstacles_) Unsettle(*e);
}

OffMeshLink* NavigationWorld::LinkByUserId(unsigned userId) const {
    // Null can also mean that the link's component was destroyed after the build.
    if (!mesh_ || userId == 0 || userId > mesh_->linkComponents.size()) return nullptr;
    return mesh_->linkComponents[userId - 1].get();
}

void NavigationWorld::UpdateObstacles() {
    // The counter is shared by all obstacles, so one setter call has every entry's settings read
    // again.
    const bool reread = obstacleSettingsSeen_ != NavMeshObstacle::settingsChanges();
    if (reread) UnsettleAll();
    if (unsettled_.empty() && pendingRemovals_.empty() && cacheUpToDate_) return;
    // The entries' order: the requests below are made in it.
    std::sort(unsettled_.begin(), unsettled_.end(),
              [](const ObstacleEntry* a, const ObstacleEntry* b) { return a->order < b->order; });
    // Entries of destroyed components (destroyed without OnDisable reaching us) still hold carves;
    // the transform's end listed them.
    const auto gone = [](const ObstacleEntry* e) { return !e->transform || !e->obstacle; };
    if (std::any_of(unsettled_.begin(), unsettled_.end(), gone))
        std::erase_if(unsettled_, [&](ObstacleEntry* e) {
            if (!gone(e)) return false;
            e->listed = false;
            if (e->ref) pendingRemovals_.push_back(e->ref);
            Release(e);
            return true;
        });
    // Without a mesh the entries stay listed and the counter is not recorded, so everything is
    // looked at again once a mesh exists.
    if (!mesh_) return;
    dtTileCache* cache = mesh_->cache;
    bool requested = false;
    // A reference stays queued only if the request queue was full; any other outcome drops it.
    std::erase_if(pendingRemovals_, [&](std::uint32_t ref) {
        const dtStatus st = cache->removeObstacle(ref);
        // Set even when the queue was full, because the update further down is what empties it.
        requested = true;
        return !(dtStatusFailed(st) && dtStatusDetail(st, DT_BUFFER_TOO_SMALL));
    });
    obstacleSettingsSeen_ = NavMeshObstacle::settingsChanges();
    // A carved obstacle that did not move (nor its parents) stands as it is: walls do not move, and
    // recomputing hundreds of placements each frame costs more than the carving. Such an entry
    // leaves the list until its transform tells of a move or a setter runs.
    auto place = [&](ObstacleEntry& e) {
        // Entries listed only because some other obstacle's setter ran usually end here.
        if (e.Settled()) return;
        NavMeshObstacle* o = e.obstacle.get();
        Transform* t = e.transform;
        // Cleared before the placement is read; Settled takes the flag as a sign of movement since
        // this point.
        t->SetHasChanged(false);
        e.localSize = o->size();
        e.localCenter = o->center();
        const Vector3 scale = t->lossyScale();
        const Vector3 size = Vector3::Scale(o->size(), scale);
        // A negative scale mirrors the shape but must not yield a negative extent: size 2 at scale
        // -3 gives a half extent of 3.
        const Vector3 half(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f);
        const Vector3 center = t->TransformPoint(o->center());
        const float yaw = t->eulerAngles().y;
        const bool want = o->carving();
        if (e.ref) {
            // Compared with the carved placement, not last frame's, so slow drift adds up: steps
            // of 0.04 are ignored at 0.04 and 0.08 and carved again at 0.12.
            const bool moved = (center - e.center).sqrMagnitude() > kObstacleMoveThreshold * kObstacleMoveThreshold ||
                               (half - e.halfExtents).sqrMagnitude() > 1e-4f || std::fabs(Mathf::DeltaAngle(yaw, e.yaw)) > 1.0f ||
                               e.shape != o->shape();
            if (want && !moved) return;
            const dtStatus st = cache->removeObstacle(e.ref);
            requested = true;
            if (dtStatusFailed(st) && dtStatusDetail(st, DT_BUFFER_TOO_SMALL)) return;  // retried next frame
            // Cleared before the new request, so if adding fails the entry counts as uncarved and
            // stays listed.
            e.ref = 0;
        }
        if (!want) return;
        dtObstacleRef ref = 0;
        dtStatus st;
        if (o->shape() == NavMeshObstacle::Shape::Capsule) {
            // The cylinder is given by its base: a centre at height 1 with a half height of 1
            // starts at 0 and is 2 tall. An uneven scale uses the wider of the two radii.
            const float bottom[3] = {center.x, center.y - half.y, center.z};
            st = cache->addObstacle(bottom, std::max(half.x, half.z), half.y * 2.0f, &ref);
        } else {
            const float c[3] = {center.x, center.y, center.z};
            const float h[3] = {half.x, half.y, half.z};
            // Only the turn about the vertical axis is carved; pitch and roll have no effect on
            // the box.
            st = cache->addBoxObstacle(c, h, yaw * Mathf::Deg2Rad, &ref);
        }
        requested = true;
        if (dtStatusFailed(st)) return;  // request queue or obstacle pool full: retried next frame
        e.ref = ref;
        e.shape = o->shape();
        e.center = center;
        e.halfExtents = half;
        e.yaw = yaw;
    };
    // Compacts the list in place: settled entries drop out, the rest move forward in their order.
    // Obstacles that are not carving have no ref, so they remain listed.
    std::size_t kept = 0;
    for (ObstacleEntry* e : unsettled_) {
        if (reread) e->ReadSettings(*e->obstacle.get());
        place(*e);
        if (e->Settled())
            e->listed = false;
        else
            unsettled_[kept++] = e;
    }
    unsettled_.resize(kept);
    if (!requested && cacheUpToDate_) return;
    // Carving is applied within the frame so that queries see it at once; a burst of obstacles
    // larger than the per-frame budget finishes over the next frames.
    bool upToDate = false;
    // One update call rebuilds at most one tile, so the constant bounds the rebuilding done in a
    // frame.
    for (int i = 0; i < kMaxTileUpdatesPerFrame && !upToDate; ++i)
        if (dtStatusFailed(cache->update(0.0f, mesh_->nav, &upToDate))) {
            EngineLog::Warning("NavMeshObstacle: the mesh could not be updated");
            upToDate = true;
        }
    // While false, the early returns above are passed over and the next frame continues the work
    // even without new requests.
    cacheUpToDate_ = upToDate;
    meshChanged_ = true;
    // Rebuilt tiles may have changed polygon references, so remembered nearest-point answers
    // expire.
    ++meshEpoch_;
}

// Obstacles go first, so that agents move on the mesh as it is after this frame's carving.
void NavigationWorld::Update(float dt) {
    UpdateObstacles();
    // Plain pointers for the length of this call: dead references are skipped, and the list is
    // emptied afterwards so that none outlives the frame.
    frameAgents_.clear();
    for (auto& r : agents_)
        if (NavMeshAgent* a = r.get()) frameAgents_.push_back(a);
    if (mesh_) crowd_->Step(*this, frameAgents_, dt, meshChanged_);
    frameAgents_.clear();
    // Reset after the crowd has been told, so that each change is reported to it once.
    meshChanged_ = false;
}

}  // namespace engine
