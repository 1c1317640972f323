#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Camera;

// One graphic in drawing order, with what the canvas tree above it says about it.
struct UiDrawItem {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the canvas it draws with
    int sortingOrder = 0;
    float alpha = 1.0f;          // product of the canvas groups above
    bool interactable = true;    // every group above allows interaction
    bool blocksRaycasts = true;  // every group above lets pointers hit
    bool receivesPointers = false;  // its canvas has an enabled GraphicRaycaster
    int mask = -1;               // innermost clipping rectangle, an index into UiSystem::masks()
    int batch = 0;
    int group = -1;              // innermost canvas group above it (the list's own bookkeeping)
};

struct UiMask {
    Ref<RectTransform> rect;
    int parent = -1;
};

// Keeps every canvas fitted to the screen and laid out, and lists what to draw. Runs in
// Phase::Render at order -1000: after LateUpdate, before anything is drawn and before the
// end-of-frame routines, so code that waits for the end of the frame measures laid-out UI.
// Only a canvas in which something changed (a rectangle, a text, a layout setting, an object
// activated, added, moved or destroyed, the screen size) is laid out again, and the draw list
// is built again only when something in a canvas changed. Hit tests bring it up to date first,
// so a control built and tapped in the same frame is found.
class UiSystem final : public Subsystem, public HierarchyObserver {
public:
    explicit UiSystem(Application& app);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();
    // The current application's UI system, if it has made one (never makes it).
    static UiSystem* Find();

    // Fits root canvases, lays out those that changed and rebuilds the draw list if needed.
    void UpdateCanvases();
    // The draw list of the last update: back to front.
    const std::vector<UiDrawItem>& drawList() const { return items_; }
    const std::vector<UiMask>& masks() const { return masks_; }
    // The screen-space box the item is clipped to; false when it is not clipped.
    bool ClipRect(const UiDrawItem& item, Rect& clip) const;

    // The graphics under a screen point that pointers can hit, topmost first (from the last update).
    void RaycastAll(const Vector2& screenPoint, std::vector<GameObject*>& hits) const;
    GameObject* RaycastTop(const Vector2& screenPoint) const;

    // The canvases above go are laid out again at the next update.
    void Invalidate(const GameObject* go);
    // Something a layout reads changed on c's object.
    void LayoutChanged(const Component* c);
    void DrawChanged() { drawDirty_ = true; }
    // A canvas group's alpha or flags changed: the items' values are worked out again.
    void GroupChanged() { groupDirty_ = true; }
    // Every canvas is laid out again.
    void InvalidateAll();
    // Root canvases laid out in the current (or, between frames, the last) frame.
    int canvasesLaidOut() const;

    void OnHierarchyChanged(GameObject* go) override;

private:
    void SyncNamed(Canvas& c, RectTransform& rt);
    // Marks the canvases at and above go; false when there is none.
    bool MarkCanvasesAbove(const GameObject* go);
    struct WalkState;
    void Walk(GameObject* go, WalkState state);
    bool Hits(std::size_t item, const Vector2& screenPoint) const;
    bool Inside(const UiDrawItem& item, const Vector2& screenPoint, const Camera* cam) const;

    Application& app_;
    Application::HookId hook_ = 0;
    std::vector<UiDrawItem> items_;
    std::vector<UiMask> masks_;
    std::vector<int> batchOrders_;
    // Reused from frame to frame.
    std::vector<UiDrawItem> sorted_;
    std::vector<int> batchRank_, batchStart_;
    ScratchBuffer<Canvas*> canvasCopy_;
    void SortByBatch();
    void BuildDrawList();

    // The canvas groups the draw list met, each after the one it sits under: what a fade needs
    // to work the items' values out again without walking the tree.
    struct GroupNode {
        Ref<CanvasGroup> group;
        int parent = -1;
        float alpha = 1.0f;
        bool interactable = true, blocks = true;
    };
    std::vector<GroupNode> groups_;
    // Works out node from its group and its parent node; false when the group no longer counts.
    bool SettleGroup(GroupNode& node) const;
    void RefreshGroups();

    // The last hit test of each item (parallel to items_): a resting pointer over a still
    // interface is answered without the matrix work. Kept while the point, the item's pose and
    // its masks' poses (versions only ever grow, so their largest stands for all), and every
    // rectangle's size (layoutEpoch_) are unchanged.
    struct HitMemo {
        Vector2 point;
        std::uint64_t pose = 0, epoch = 0;
        bool valid = false, inside = false;
    };
    mutable std::vector<HitMemo> hitMemo_;
    std::uint64_t layoutEpoch_ = 0;
    // Counts the reports of the tree (an object activated, added, moved or destroyed, a UI
    // component enabled or added) that can reach a canvas: those of objects under a canvas and of
    // objects above one. A report changes only its object's subtree, so the others (a tree felled
    // in the forest) change no canvas's root and no drawn item. What hangs on parents, activation
    // and which canvases exist is kept while it stands still.
    std::uint64_t treeEpoch_ = 0;
    // Every object at or above an enabled canvas, as of (aboveEpoch_, aboveList_). Compared, never
    // followed.
    std::vector<const GameObject*> above_;
    std::uint64_t aboveEpoch_ = ~std::uint64_t{0}, aboveList_ = 0;
    // Whether go is at or above an enabled canvas.
    bool HoldsACanvas(const GameObject* go);
    // Each item's root canvas (parallel to items_), as of listEpoch_.
    std::vector<Canvas*> itemRoot_;
    std::uint64_t listEpoch_ = ~std::uint64_t{0};
    // Per entry of Canvas::allCanvases() as it stood at (rootsEpoch_, rootsList_): a root canvas.
    std::vector<char> isRoot_;
    std::uint64_t rootsEpoch_ = ~std::uint64_t{0}, rootsList_ = 0;

    bool drawDirty_ = true;
    bool groupDirty_ = false;
    bool layingOut_ = false;
    bool changedWhileLaying_ = false;
    int laidOut_ = 0;
    std::int64_t laidOutFrame_ = -1;
};

}  // namespace engine
