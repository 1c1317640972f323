/*
 * Switches prop renderers on and off by distance and camera frustum. Props are filed in a grid of
 * square cells by their cached position; a pass looks only at the cells around the camera, then
 * hides the props of cells that have dropped out of that square. Each prop remembers the last
 * answer written to its renderers, so only changes cost anything, and a camera that has not moved
 * skips the pass altogether. Whatever changes the props, the grid or the boxes must set the flag
 * that demands a full pass. Start caches positions before it builds the grid, because the cells
 * come from them.
 */
#include "tools/Optimize/OptFrustumCullingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/GeometryUtility.h"

namespace {
constexpr float kDefaultCellSize = 50;
constexpr float kCellLimit = 1e9f;  // keeps cell arithmetic far from int overflow

int CellIndex(float v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::floor(v), -kCellLimit, kCellLimit));
}
}  // namespace

OptFrustumCullingManager::OptFrustumCullingManager() {
    _spatialGrid.reserve(512);
    _activeCells.reserve(256);
    _previousActiveCells.reserve(256);
}

// Height plays no part in the cell. With a cell size of 50, a point at x 120 and z -10 falls in
// cell (2, -1).
OptFrustumCullingManager::Cell OptFrustumCullingManager::GetGridCell(const engine::Vector3& p) const {
    return {CellIndex(p.x / gridCellSize), CellIndex(p.z / gridCellSize)};
}

int OptFrustumCullingManager::CellRadius() const {
    // A night reach longer than the day's must not lose its outer ring of cells.
    const float reach = std::max(cullDistance, isNight ? NightCullingDistance : 0.0f);
    // Rounded up so that the square covers the whole reach: 120 over cells of 50 is 2.4, hence 3
    // rings. The cap of 1000 bounds the loops of a pass.
    const float cells = std::ceil(reach / gridCellSize);
    return std::isfinite(cells) ? static_cast<int>(std::clamp(cells, 0.0f, 1000.0f)) : 0;
}

// The distance is stored squared so that tests need no square root. This must run again after a
// change to either distance or to the night flag, since the tests read only the stored square.
void OptFrustumCullingManager::ApplyInForce() {
    const float d = isNight ? NightCullingDistance : cullDistance;
    _cullDistanceSqr = d * d;
}

// The comparison is exact on purpose: the slightest camera movement counts as a change, and a NaN
// never equals itself, so it leads to a full pass. Props and cells are compared by number only;
// replacing one prop by another is caught by the full pass flag instead.
bool OptFrustumCullingManager::PassInputs::Same(const PassInputs& o) const {
    for (std::size_t i = 0; i < planes.size(); ++i) {
        const engine::Plane &a = planes[i], &b = o.planes[i];
        if (a.normal.x != b.normal.x || a.normal.y != b.normal.y || a.normal.z != b.normal.z || a.distance != b.distance)
            return false;
    }
    return eye.x == o.eye.x && eye.y == o.eye.y && eye.z == o.eye.z && radius == o.radius &&
           cullDistanceSqr == o.cullDistanceSqr && cellSize == o.cellSize && objects == o.objects && cells == o.cells;
}

// Distance is measured on the ground plane, so height is ignored, and a prop exactly at the limit
// is out. The cheap distance test comes first and spares far props the frustum test. The camera
// planes must have been computed for this eye beforehand.
bool OptFrustumCullingManager::InView(const CullingObject& obj, const engine::Vector3& eye) const {
    const float fx = obj.position.x - eye.x, fz = obj.position.z - eye.z;
    return fx * fx + fz * fz < _cullDistanceSqr && engine::GeometryUtility::TestPlanesAABB(_cameraPlanes, obj.bounds);
}

// Returns true only if at least one renderer really switched, so the pass counter counts props,
// not renderers. A prop whose shown is -1 matches neither answer and is always visited.
bool OptFrustumCullingManager::SetVisible(CullingObject& obj, bool visible) {
    // Only culling switches prop renderers, so an unchanged answer needs no visit.
    if (obj.shown == static_cast<int>(visible)) return false;
    obj.shown = visible;
    bool changed = false;
    for (const auto& ref : obj.renderers) {
        engine::Renderer* r = ref.get();
        if (r && r->enabled() != visible) {
            r->SetEnabled(visible);
            changed = true;
        }
    }
    return changed;
}

void OptFrustumCullingManager::Start() {
    if (cullInterval < 1) {
        engine::Debug::LogError("[FrustumCullingManager] cullInterval below 1; using 1.");
        cullInterval = 1;
    }
    // Written as a negation so that NaN is caught too; the size is a divisor for every cell index.
    if (!(gridCellSize > 0) || !std::isfinite(gridCellSize)) {
        engine::Debug::LogError("[FrustumCullingManager] gridCellSize must be above 0; using 50.");
        gridCellSize = kDefaultCellSize;
    }
    if (!mainCamera) mainCamera = engine::Camera::main();
    ApplyInForce();
    for (const auto& ref : _objects) {
        CullingObject* obj = ref.get();
        if (!obj || !obj->root) continue;
        obj->CachePosition();
        if (obj->HasRenderer()) obj->CollectRenderers();
    }
    BuildGrid();
    engine::Debug::LogFormat("[FrustumCullingManager] Built spatial grid with {0} cells for {1} objects",
                             _spatialGrid.size(), _objects.size());
    // Everything starts hidden and is recorded as such, so the first pass only has to switch on
    // what is in view.
    for (const auto& ref : _objects) {
        CullingObject* obj = ref.get();
        if (!obj) continue;
        for (const auto& r : obj->renderers)
            if (r && r->enabled()) r->SetEnabled(false);
        obj->shown = 0;
    }
    engine::Debug::LogFormat("[FrustumCullingManager] Disabled all {0} objects at start.", _objects.size());
}

void OptFrustumCullingManager::BuildGrid() {
    _spatialGrid.clear();
    std::size_t cells = 256;
    for (const auto& ref : _objects) {
        CullingObject* obj = ref.get();
        // A prop without a root is not filed, so no pass visits it.
        if (!obj || !obj->root) continue;
        auto& list = _spatialGrid[GetGridCell(obj->position)];
        if (list.empty()) list.reserve(8);
        list.push_back(ref);
    }
    cells = std::max(cells, _spatialGrid.size());
    // Both sets hold at most every cell of the grid: no pass grows them.
    _activeCells.clear();
    _previousActiveCells.clear();
    _activeCells.reserve(cells);
    _previousActiveCells.reserve(cells);
    waiting_.clear();
    waiting_.reserve(_objects.size());
    // Cells and active sets have been emptied, so a comparison with the last pass would mean
    // nothing.
    fullPassDue_ = true;
}

void OptFrustumCullingManager::LateUpdate() {
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    const int index = _frameIndex++;
    // With an interval of 3 the frames 0, 3 and 6 do the work. Frames without a camera are not
    // counted.
    if (cullInterval > 1 && index % cullInterval != 0) return;
    lastPassSwitches = 0;

    engine::GeometryUtility::CalculateFrustumPlanes(camera, _cameraPlanes);
    const engine::Vector3 eye = camera->transform()->position();
    const Cell centre = GetGridCell(eye);
    const int r = CellRadius();

    // A still camera over unchanged props gives every prop the answer it got at the last pass:
    // only a prop left waiting for its root can switch.
    const PassInputs inputs{_cameraPlanes, eye, r, _cullDistanceSqr, gridCellSize, _objects.size(), _spatialGrid.size()};
    if (!fullPassDue_ && inputs.Same(lastPass_)) {
        // Returning true drops an entry from the waiting list. That happens when the prop or its
        // root is gone, when its recorded state already agrees with the answer, or once it has
        // been switched; an entry whose root is still inactive stays for the next pass.
        std::erase_if(waiting_, [&](const engine::Ref<CullingObject>& ref) {
            CullingObject* obj = ref.get();
            engine::Transform* root = obj ? obj->root.get() : nullptr;
            if (!root) return true;
            const bool visible = InView(*obj, eye);
            if (obj->shown == static_cast<int>(visible)) return true;
            if (!root->gameObject()->activeInHierarchy()) return false;
            lastPassSwitches += SetVisible(*obj, visible);
            return true;
        });
        return;
    }
    fullPassDue_ = false;
    lastPass_ = inputs;
    waiting_.clear();
    if (waiting_.capacity() < _objects.size()) waiting_.reserve(_objects.size());

    // The last pass's cells become the previous ones and the older buffer is reused, so no memory
    // is allocated here.
    std::swap(_activeCells, _previousActiveCells);
    _activeCells.clear();
    // The square has 2r + 1 cells a side, so a radius of 3 means 49 lookups; places without props
    // are missing from the grid and cost no more than that.
    for (int dx = -r; dx <= r; ++dx) {
        for (int dz = -r; dz <= r; ++dz) {
            const Cell cell{centre.x + dx, centre.z + dz};
            auto it = _spatialGrid.find(cell);
            if (it == _spatialGrid.end()) continue;
            _activeCells.push_back(cell);
            for (const auto& ref : it->second) {
                CullingObject* obj = ref.get();
                if (!obj) continue;
                const bool visible = InView(*obj, eye);
                // An unchanged answer changes nothing, active or not: the hierarchy walk is
                // only paid for a prop about to switch.
                if (obj->shown == static_cast<int>(visible)) continue;
                engine::Transform* root = obj->root.get();
                if (!root) continue;
                if (!root->gameObject()->activeInHierarchy()) {
                    waiting_.push_back(ref);  // switches once its root is back
                    continue;
                }
                lastPassSwitches += SetVisible(*obj, visible);
            }
        }
    }

    // The active cells are exactly the grid's cells inside the square, so a cell left the square
    // when it lies outside it now.
    for (const Cell& cell : _previousActiveCells) {
        // If the centre moves from (0, 0) to (1, 0) with a radius of 1, cell (-1, 0) is now 2 away
        // and gets hidden, while (0, 0) is 1 away and was handled above.
        if (std::abs(cell.x - centre.x) <= r && std::abs(cell.z - centre.z) <= r) continue;
        auto it = _spatialGrid.find(cell);
        if (it == _spatialGrid.end()) continue;
        // Hiding does not wait for an active root, unlike the loop above.
        for (const auto& ref : it->second)
            if (CullingObject* obj = ref.get()) lastPassSwitches += SetVisible(*obj, false);
    }
}

void OptFrustumCullingManager::SetNightMode(bool night) {
    isNight = night;
    // Must come before the refresh, which reads the squared distance.
    ApplyInForce();
    ForceRefreshVisibility();
}

void OptFrustumCullingManager::SetActiveCamera(engine::Camera* camera) {
    if (!camera) {
        engine::Debug::LogWarning("[FrustumCullingManager] SetActiveCamera(null) ignored.");
        return;
    }
    mainCamera = camera;
    ForceRefreshVisibility();
}

// An empty shop camera, like a missing main camera below, ends in the warning of SetActiveCamera
// and leaves the current camera in place.
void OptFrustumCullingManager::SetCameraShop() { SetActiveCamera(camShop.get()); }

void OptFrustumCullingManager::ResetMaincam() { SetActiveCamera(engine::Camera::main()); }

// Answers at once for every prop with a root, without the grid, the frame interval or a look at
// whether the root is active. Distance here includes height: a prop 30 across and 40 below the eye
// counts as 50 away, where InView sees 30.
void OptFrustumCullingManager::ForceRefreshVisibility() {
    fullPassDue_ = true;  // this refresh answers otherwise than a pass
    engine::Camera* camera = mainCamera.get();
    if (!camera) return;
    engine::GeometryUtility::CalculateFrustumPlanes(camera, _cameraPlanes);
    const engine::Vector3 eye = camera->transform()->position();
    for (const auto& ref : _objects) {
        CullingObject* obj = ref.get();
        if (!obj || !obj->root) continue;
        const bool visible = engine::GeometryUtility::TestPlanesAABB(_cameraPlanes, obj->bounds) &&
                             (obj->position - eye).sqrMagnitude() < _cullDistanceSqr;
        SetVisible(*obj, visible);
    }
}

// The prop needs its root and renderers beforehand, so Collect has to come first. Duplicates are
// found by a walk over the whole list, because a second entry would be filed and tested twice.
void OptFrustumCullingManager::RegisterCullingObject(CullingObject* obj) {
    if (!obj || !obj->root) {
        engine::Debug::LogWarning("[FrustumCullingManager] Tried to register a null or invalid CullingObject.");
        return;
    }
    for (const auto& ref : _objects)
        if (ref.get() == obj) {
            engine::Debug::LogWarning("[FrustumCullingManager] Object '" + obj->gameObject()->name() +
                                      "' is already registered.");
            return;
        }
    obj->CachePosition();
    if (obj->HasRenderer()) obj->CollectRenderers();
    // Whatever state the renderers arrive in, the next answer will be written to them.
    obj->shown = -1;
    fullPassDue_ = true;
    _objects.emplace_back(obj);
    const Cell cell = GetGridCell(obj->position);
    _spatialGrid[cell].emplace_back(obj);
    // A new cell may exceed the room reserved by BuildGrid; growing both sets here keeps the
    // passes free of allocation.
    if (_activeCells.capacity() < _spatialGrid.size()) {
        _activeCells.reserve(_spatialGrid.size());
        _previousActiveCells.reserve(_spatialGrid.size());
    }
    engine::Debug::LogFormat("[FrustumCullingManager] Registered new CullingObject: {0} at cell ({1}, {2})",
                             obj->gameObject()->name(), cell.x, cell.z);
}

// Renderers keep the state they have. The cell is searched by pointer rather than computed, so the
// prop is found even if its position or the cell size has changed since it was filed.
void OptFrustumCullingManager::UnregisterCullingObject(CullingObject* obj) {
    if (!obj) return;
    auto it = std::find_if(_objects.begin(), _objects.end(), [obj](const auto& r) { return r.get() == obj; });
    if (it == _objects.end()) return;
    _objects.erase(it);
    fullPassDue_ = true;
    for (auto cell = _spatialGrid.begin(); cell != _spatialGrid.end(); ++cell) {
        auto& list = cell->second;
        auto found = std::find_if(list.begin(), list.end(), [obj](const auto& r) { return r.get() == obj; });
        if (found == list.end()) continue;
        list.erase(found);
        // Erasing the cell invalidates the loop's iterator, so the loop must end right after; a
        // prop is filed in one cell only.
        if (list.empty()) _spatialGrid.erase(cell);
        break;
    }
    engine::Debug::Log("[FrustumCullingManager] Unregistered CullingObject: " + obj->gameObject()->name());
}

void OptFrustumCullingManager::InitBound() {
    for (const auto& ref : _objects) {
        CullingObject* obj = ref.get();
        if (obj && obj->root && obj->HasRenderer()) obj->CollectRenderers();
    }
    // The boxes are not among the compared inputs, so a still camera would otherwise go on using
    // the old answers. Positions and cells stay as they were.
    fullPassDue_ = true;
    engine::Debug::LogFormat("[FrustumCullingManager] Init Bounds for {0} objects done!", _objects.size());
}

// Files the props by their cached positions and does not read the transforms again. Needed after a
// change of cell size, since the old keys no longer match.
void OptFrustumCullingManager::RebuildSpatialGrid() {
    BuildGrid();
    engine::Debug::LogFormat("[FrustumCullingManager] Built spatial grid with {0} cells for {1} objects",
                             _spatialGrid.size(), _objects.size());
}

// Replaces only the list, inactive props included. The grid follows when Start or
// RebuildSpatialGrid runs, and positions are cached by Start.
void OptFrustumCullingManager::AddAllCullingObjects() {
    _objects.clear();
    fullPassDue_ = true;
    for (CullingObject* obj : engine::FindObjectsOfType<CullingObject>(true)) _objects.emplace_back(obj);
    engine::Debug::LogFormat("[FrustumCullingManager] Added {0} CullingObjects from scene.", _objects.size());
}
