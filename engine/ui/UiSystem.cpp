#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

struct UiSystem::WalkState {
    Canvas* canvas = nullptr;
    int batch = 0;
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
    bool raycaster = false;
    int mask = -1;
};

UiSystem::UiSystem(Application& app) : app_(app) {
    // The canvases read the screen from it; made now, not from inside a hook.
    app_.GetSubsystem<RenderWorld>();
    hook_ = app_.AddHook(Phase::Render, [this] { UpdateCanvases(); }, -1000);
}

UiSystem::~UiSystem() { app_.RemoveHook(hook_); }

UiSystem* UiSystem::Current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<UiSystem>() : nullptr;
}

namespace {
bool HasEnabled(const GameObject* go, auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    const T* c = go->GetComponent<T>();
    return c && c->enabled();
}
}  // namespace

void UiSystem::UpdateCanvases() {
    items_.clear();
    masks_.clear();
    batchOrders_.clear();
    // Copy: layout code may enable or disable canvases.
    auto canvases = canvasCopy_.Take();
    canvases->assign(Canvas::allCanvases().begin(), Canvas::allCanvases().end());
    for (Canvas* c : *canvases) {
        if (!c->isRootCanvas() || !c->isActiveAndEnabled()) continue;
        c->UpdateRootRect();
        if (auto* rt = c->GetComponent<RectTransform>()) {
            rt->SyncSubtree();
            LayoutRebuilder::Rebuild(rt);
        }
    }
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isRootCanvas() || !c->isActiveAndEnabled()) continue;
        WalkState s;
        s.canvas = c;
        s.batch = static_cast<int>(batchOrders_.size());
        batchOrders_.push_back(c->sortingOrder());
        Walk(c->gameObject(), s);
    }
    SortByBatch();
}

// Canvases by sorting order; equal orders keep the order they were found in. A counting sort
// over the batches: stable, and it needs no temporary buffer of its own.
void UiSystem::SortByBatch() {
    const std::size_t batches = batchOrders_.size();
    batchRank_.resize(batches);
    for (std::size_t b = 0; b < batches; ++b) batchRank_[b] = static_cast<int>(b);
    std::sort(batchRank_.begin(), batchRank_.end(), [this](int a, int b) {
        const int oa = batchOrders_[static_cast<std::size_t>(a)], ob = batchOrders_[static_cast<std::size_t>(b)];
        return oa != ob ? oa < ob : a < b;
    });
    // batchRank_[k] is the k-th batch; batchStart_[batch] becomes where its items go.
    batchStart_.assign(batches + 1, 0);
    for (const UiDrawItem& item : items_) ++batchStart_[static_cast<std::size_t>(item.batch)];
    int at = 0;
    for (int b : batchRank_) {
        const int count = batchStart_[static_cast<std::size_t>(b)];
        batchStart_[static_cast<std::size_t>(b)] = at;
        at += count;
    }
    sorted_.resize(items_.size());
    for (const UiDrawItem& item : items_) sorted_[static_cast<std::size_t>(batchStart_[static_cast<std::size_t>(item.batch)]++)] = item;
    items_.swap(sorted_);
}

void UiSystem::Walk(GameObject* go, WalkState s) {
    if (!go->activeSelf()) return;
    if (Canvas* c = go->GetComponent<Canvas>()) {
        if (!c->enabled()) return;
        if (c != s.canvas) {
            s.canvas = c;
            if (c->overrideSorting()) {
                s.batch = static_cast<int>(batchOrders_.size());
                batchOrders_.push_back(c->sortingOrder());
            }
        }
        s.raycaster = HasEnabled(go, static_cast<GraphicRaycaster*>(nullptr));
    }
    for (const auto& comp : go->components()) {
        auto* g = dynamic_cast<CanvasGroup*>(comp.get());
        if (!g || !g->enabled() || g->IsDestroyed()) continue;
        if (g->ignoreParentGroups()) {
            s.alpha = g->alpha();
            s.interactable = g->interactable();
            s.blocks = g->blocksRaycasts();
        } else {
            s.alpha *= g->alpha();
            s.interactable &= g->interactable();
            s.blocks &= g->blocksRaycasts();
        }
    }
    for (const auto& comp : go->components()) {
        auto* g = dynamic_cast<Graphic*>(comp.get());
        if (!g || !g->enabled() || g->IsDestroyed() || !g->rectTransform()) continue;
        UiDrawItem item;
        item.graphic = g;
        item.canvas = s.canvas;
        item.sortingOrder = batchOrders_[static_cast<std::size_t>(s.batch)];
        item.alpha = s.alpha;
        item.interactable = s.interactable;
        item.blocksRaycasts = s.blocks;
        item.receivesPointers = s.raycaster;
        item.mask = s.mask;
        item.batch = s.batch;
        items_.push_back(item);
    }
    if (HasEnabled(go, static_cast<Mask*>(nullptr)) || HasEnabled(go, static_cast<RectMask2D*>(nullptr)))
        if (auto* rt = go->GetComponent<RectTransform>()) {
            masks_.push_back({rt, s.mask});
            s.mask = static_cast<int>(masks_.size()) - 1;
        }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) Walk(t->GetChild(i)->gameObject(), s);
}

bool UiSystem::ClipRect(const UiDrawItem& item, Rect& clip) const {
    bool any = false;
    for (int m = item.mask; m >= 0; m = masks_[static_cast<std::size_t>(m)].parent) {
        RectTransform* rt = masks_[static_cast<std::size_t>(m)].rect.get();
        if (!rt) continue;
        std::array<Vector3, 4> c;
        rt->GetWorldCorners(c);
        const Camera* cam = item.canvas ? item.canvas->eventCamera() : nullptr;
        Vector2 lo = RectTransformUtility::WorldToScreenPoint(cam, c[0]), hi = lo;
        for (const Vector3& p : c) {
            const Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, p);
            lo = Vector2::Min(lo, s);
            hi = Vector2::Max(hi, s);
        }
        Rect r = Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
        if (any) r = Rect::MinMaxRect(Mathf::Max(r.xMin(), clip.xMin()), Mathf::Max(r.yMin(), clip.yMin()),
                                      Mathf::Min(r.xMax(), clip.xMax()), Mathf::Min(r.yMax(), clip.yMax()));
        clip = r;
        any = true;
    }
    return any;
}

bool UiSystem::Hits(const UiDrawItem& item, const Vector2& p) const {
    const Graphic* g = item.graphic.get();
    if (!g || !item.receivesPointers || !item.blocksRaycasts || !g->raycastTarget() || !g->isActiveAndEnabled()) return false;
    const Camera* cam = item.canvas ? item.canvas->eventCamera() : nullptr;
    if (!RectTransformUtility::RectangleContainsScreenPoint(g->rectTransform(), p, cam)) return false;
    for (int m = item.mask; m >= 0; m = masks_[static_cast<std::size_t>(m)].parent) {
        RectTransform* rt = masks_[static_cast<std::size_t>(m)].rect.get();
        if (rt && !RectTransformUtility::RectangleContainsScreenPoint(rt, p, cam)) return false;
    }
    return true;
}

void UiSystem::RaycastAll(const Vector2& p, std::vector<GameObject*>& hits) const {
    hits.clear();
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (Hits(*it, p)) hits.push_back(it->graphic.get()->gameObject());
}

GameObject* UiSystem::RaycastTop(const Vector2& p) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
        if (Hits(*it, p)) return it->graphic.get()->gameObject();
    return nullptr;
}

}  // namespace engine
