#pragma once
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Object.h"
#include "engine/core/ScratchBuffer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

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
};

struct UiMask {
    Ref<RectTransform> rect;
    int parent = -1;
};

// Keeps every canvas fitted to the screen and laid out, and lists what to draw. Runs in
// Phase::Render at order -1000: after LateUpdate, before anything is drawn and before the
// end-of-frame routines, so code that waits for the end of the frame measures laid-out UI.
// The event system updates it again before it hit-tests at the start of a frame.
class UiSystem final : public Subsystem {
public:
    explicit UiSystem(Application& app);
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem* Current();

    // Fits root canvases, runs the layout and rebuilds the draw list.
    void UpdateCanvases();
    // The draw list of the last update: back to front.
    const std::vector<UiDrawItem>& drawList() const { return items_; }
    const std::vector<UiMask>& masks() const { return masks_; }
    // The screen-space box the item is clipped to; false when it is not clipped.
    bool ClipRect(const UiDrawItem& item, Rect& clip) const;

    // The graphics under a screen point that pointers can hit, topmost first (from the last update).
    void RaycastAll(const Vector2& screenPoint, std::vector<GameObject*>& hits) const;
    GameObject* RaycastTop(const Vector2& screenPoint) const;

private:
    struct WalkState;
    void Walk(GameObject* go, WalkState state);
    bool Hits(const UiDrawItem& item, const Vector2& screenPoint) const;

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
};

}  // namespace engine
