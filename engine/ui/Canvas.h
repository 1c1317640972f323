#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree (with a RectTransform on the same object). An overlay root canvas covers
// the screen: its world units are screen pixels divided by the scale factor, which a CanvasScaler
// on the same object computes from the screen size. A canvas inside another draws with it, unless
// it overrides the sorting; a disabled canvas hides its subtree from drawing and from pointers.
class Canvas : public Component {
public:
    ~Canvas() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode m) { renderMode_ = m; }
    Camera* worldCamera() const { return worldCamera_.get(); }
    void SetWorldCamera(Camera* c) { worldCamera_ = c; }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    // Higher draws later (on top). Nested canvases use it only with overrideSorting.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { SetDrawValue(sortingOrder_, order); }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { SetDrawValue(overrideSorting_, on); }

    // A world-space root canvas that the renderer turns to face the camera (a bar over a head).
    bool facesCamera() const { return facesCamera_; }
    void SetFacesCamera(bool on) { facesCamera_ = on; }

    // The root canvas's scale (from its CanvasScaler, else the value set here).
    float scaleFactor() const;
    void SetScaleFactor(float s) { scaleFactor_ = s > 0.0f ? s : 1.0f; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera pointer events go through; null for overlay canvases.
    Camera* eventCamera() const;
    // The sorting order this canvas draws at (its own, or that of the canvas it draws with).
    int renderOrder() const;

    // Fits a root canvas to the screen (done every frame by the UI system).
    void UpdateRootRect();
    // Enabled canvases, in the order they were enabled.
    static const std::vector<Canvas*>& allCanvases();
    // Grows each time that list changes.
    static std::uint64_t listVersion();
    // Brings every canvas's rectangles and layouts up to date now.
    static void ForceUpdateCanvases();

private:
    friend class UiSystem;
    // What eventCamera() and UpdateRootRect() do once the root is known.
    Camera* EventCameraAsRoot() const {
        return renderMode_ == RenderMode::ScreenSpaceOverlay ? nullptr : worldCamera_.get();
    }
    void FitRootToScreen();
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.0f;
    bool facesCamera_ = false;
    bool layoutDirty_ = true;  // something in its tree changed since it was last laid out
    // The tree itself changed (objects added, moved, activated...): rectangles may hang from new
    // parents. A changed size or anchor brings its own subtree up to date as it is set.
    bool structureDirty_ = true;
    // The objects the tree named under it since it was last laid out: only their subtrees can
    // hang from new parents. Past a few names, or when the canvas itself came in, all of it.
    static constexpr std::size_t kNamedMost = 16;
    std::vector<Ref<GameObject>> named_;
    bool syncAll_ = true;
    void NoteChanged(const GameObject* go);
};

}  // namespace engine
