/*
 * Keeps the list of enabled canvases and fits screen-space root canvases to the screen. Each
 * change to the list raises its version, so a reader can compare versions instead of lists. Scale
 * and event camera come from the root canvas, found by walking up the parents, while the draw
 * order comes from the nearest canvas that is a root or overrides sorting. NoteChanged gathers
 * changed objects until they are too many to track singly.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutChange.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& Registry() {
    // Built on the first call, so it exists whenever the first canvas registers.
    static std::vector<Canvas*> canvases;
    return canvases;
}
std::uint64_t g_listVersion = 0;
}  // namespace

Canvas::~Canvas() {
    if (std::erase(Registry(), this) > 0) ++g_listVersion;
}

void Canvas::Awake() {
    // FitRootToScreen returns early without a RectTransform, so a missing one is added here.
    if (!GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (Application* app = Application::Current()) {
        app->GetSubsystem<UiSystem>();
        app->GetSubsystem<EventSystem>();
    }
    // Keeps a canvas from being listed twice and the version from rising for nothing.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) {
        Registry().push_back(this);
        ++g_listVersion;
    }
    // syncAll_ makes NoteChanged return at once, as the whole tree is due to be brought up to
    // date.
    layoutDirty_ = structureDirty_ = syncAll_ = true;
    MarkDrawChanged();
    UpdateRootRect();
}

void Canvas::OnDisable() {
    if (std::erase(Registry(), this) > 0) ++g_listVersion;
    MarkDrawChanged();
}

// Records each object once, up to 16; a 17th distinct one clears the list and falls back to the
// whole tree.
void Canvas::NoteChanged(const GameObject* go) {
    if (syncAll_) return;
    for (const Ref<GameObject>& r : named_)
        if (r.id() == go->id()) return;
    if (named_.size() < kNamedMost) {
        named_.emplace_back(const_cast<GameObject*>(go));
    } else {
        named_.clear();
        syncAll_ = true;
    }
}

const std::vector<Canvas*>& Canvas::allCanvases() { return Registry(); }
std::uint64_t Canvas::listVersion() { return g_listVersion; }

void Canvas::ForceUpdateCanvases() {
    if (auto* ui = UiSystem::Current()) {
        ui->InvalidateAll();
        ui->UpdateCanvases();
    }
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform()->parent();
    return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* c = this;
    while (!c->isRootCanvas()) c = c->transform()->parent()->gameObject()->GetComponentInParent<Canvas>();
    return const_cast<Canvas*>(c);
}

namespace {
// A root canvas's scale: its scaler's, else its own value.
float RootScale(const Canvas& root, float own) {
    if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        return scaler->ComputeScaleFactor(Screen::width(), Screen::height(), Screen::dpi());
    return own;
}
}  // namespace

float Canvas::scaleFactor() const {
    const Canvas* root = rootCanvas();
    return RootScale(*root, root->scaleFactor_);
}

Camera* Canvas::eventCamera() const { return rootCanvas()->EventCameraAsRoot(); }

// Under a root at 5, a nested canvas set to 9 draws at 5, or at 9 if it overrides.
int Canvas::renderOrder() const {
    if (isRootCanvas() || overrideSorting_) return sortingOrder_;
    return transform()->parent()->gameObject()->GetComponentInParent<Canvas>()->renderOrder();
}

void Canvas::UpdateRootRect() {
    if (isRootCanvas()) FitRootToScreen();
}

void Canvas::FitRootToScreen() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    const float s = RootScale(*this, scaleFactor_);
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    // 1920 by 1080 at scale 2 gives 960 by 540 units; scaling the transform by 2 then covers the
    // screen's pixels again.
    const Vector2 size(w / s, h / s);
    if (rt->pivot() != Vector2(0.5f, 0.5f)) rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

    Transform* t = transform();
    Vector3 pos(w * 0.5f, h * 0.5f, 0.0f);
    Quaternion rot = Quaternion::identity();
    float unit = s;  // world units per canvas unit
    // Without a camera, camera mode keeps the overlay placement set above.
    if (const Camera* cam = worldCamera_.get(); renderMode_ == RenderMode::ScreenSpaceCamera && cam) {
        const float worldHeight = cam->orthographic()
                                      ? cam->orthographicSize() * 2.0f
                                      : 2.0f * planeDistance_ * std::tan(cam->fieldOfView() * 0.5f * Mathf::Deg2Rad);
        pos = cam->transform()->position() + cam->transform()->forward() * planeDistance_;
        rot = cam->transform()->rotation();
        // An orthographic size of 5 makes the view 10 units high, so with 540 canvas units each
        // one is 10 / 540.
        unit = worldHeight / size.y;
    }
    // Each value is written only when it differs; the rotation is compared by angle with a small
    // tolerance, so rounding does not count as a change.
    if (t->position() != pos) t->SetPosition(pos);
    if (Quaternion::Angle(t->rotation(), rot) > 1e-3f) t->SetRotation(rot);
    if (t->localScale() != Vector3(unit, unit, unit)) t->SetLocalScale({unit, unit, unit});
}

}  // namespace engine
