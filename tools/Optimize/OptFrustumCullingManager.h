#pragma once
// Renderer culling on the hub's object: props are bucketed into a square grid on the ground plane,
// and after each frame's updates only the cells around the camera are tested by distance and view.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "tools/Optimize/CullingObject.h"

class OptFrustumCullingManager : public engine::Component {
public:
    struct Cell {
        int x = 0, z = 0;
        bool operator==(const Cell&) const = default;
    };
    struct CellHash {
        std::size_t operator()(const Cell& c) const {
            return std::hash<std::uint64_t>()((static_cast<std::uint64_t>(static_cast<std::uint32_t>(c.x)) << 32) |
                                              static_cast<std::uint32_t>(c.z));
        }
    };

    OptFrustumCullingManager();

    engine::Ref<engine::Camera> mainCamera;
    float cullDistance = 200;
    float NightCullingDistance = 100;
    std::vector<engine::Ref<CullingObject>> _objects;
    float gridCellSize = 50;
    bool debugDrawGrid = false;
    int cullInterval = 1;
    std::array<engine::Plane, 6> _cameraPlanes{};
    float _cullDistanceSqr = 0;
    std::unordered_map<Cell, std::vector<engine::Ref<CullingObject>>, CellHash> _spatialGrid;
    std::vector<Cell> _activeCells, _previousActiveCells;
    int _frameIndex = 0;
    engine::Ref<engine::Camera> camShop;
    bool isNight = false;
    bool drawAllCells = false, drawActiveCellsOnly = true;

    // After the rig's camera moves (the camera collider runs at order 1).
    int ExecutionOrder() const override { return 2; }
    void Start() override;
    void LateUpdate() override;

    virtual void SetNightMode(bool night);
    virtual void SetActiveCamera(engine::Camera* camera);
    virtual void SetCameraShop();
    virtual void ResetMaincam();
    void ForceRefreshVisibility();

    void RegisterCullingObject(CullingObject* obj);
    void UnregisterCullingObject(CullingObject* obj);
    void InitBound();
    void RebuildSpatialGrid();
    // Empties the list, then takes every prop of the loaded scenes (inactive ones too).
    void AddAllCullingObjects();

    Cell GetGridCell(const engine::Vector3& position) const;
    // Cells visited each way around the camera's.
    int CellRadius() const;

    // Renderers switched by the last pass (a statistic for benchmarks and the debug panel).
    int lastPassSwitches = 0;

private:
    void BuildGrid();
    void ApplyInForce();
    static bool SetVisible(CullingObject& obj, bool visible);
    // The pass's answer: within reach on the ground plane and inside the planes.
    bool InView(const CullingObject& obj, const engine::Vector3& eye) const;
    // What a pass's answers depend on, besides which props' roots are active.
    struct PassInputs {
        std::array<engine::Plane, 6> planes{};
        engine::Vector3 eye;
        int radius = -1;
        float cullDistanceSqr = 0, cellSize = 0;
        std::size_t objects = 0, cells = 0;
        bool Same(const PassInputs& o) const;
    };
    PassInputs lastPass_;
    bool fullPassDue_ = true;  // the props, their boxes or the grid changed since the last pass
    // Props in the square that the last pass left alone for an inactive root.
    std::vector<engine::Ref<CullingObject>> waiting_;
};
