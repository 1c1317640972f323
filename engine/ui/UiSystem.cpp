#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/LayoutChange.h"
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
    int group = -1;
};

namespace {
Application* g_foundApp = nullptr;
UiSystem* g_found = nullptr;
}  // namespace

UiSystem::UiSystem(Application& app) : app_(app) {
    // The canvases read the screen from it; made now, not from inside a hook.
    app_.GetSubsystem<RenderWorld>();
    hook_ = app_.AddHook(Phase::Render, [this] { UpdateCanvases(); }, -1000);
    app_.SetHierarchyObserver(this);
}

UiSystem::~UiSystem() {
    app_.RemoveHook(hook_);
    app_.SetHierarchyObserver(nullptr);
    if (g_found == this) g_foundApp = nullptr, g_found = nullptr;
}

UiSystem* UiSystem::Current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<UiSystem>() : nullptr;
}

UiSystem* UiSystem::Find() {
    Application* app = Application::Current();
    if (!app) return nullptr;
    if (app == g_foundApp) return g_found;
    UiSystem* ui = app->FindSubsystem<UiSystem>();
    if (ui) g_foundApp = app, g_found = ui;
    return ui;
}

void MarkLayoutChanged(const Component* c) {
    if (UiSystem* ui = UiSystem::Find()) ui->LayoutChanged(c);
}

void MarkDrawChanged() {
    if (UiSystem* ui = UiSystem::Find()) ui->DrawChanged();
}

void MarkGroupChanged() {
    if (UiSystem* ui = UiSystem::Find()) ui->GroupChanged();
}

namespace {
bool HasEnabled(const GameObject* go, auto* tag) {
    using T = std::remove_pointer_t<decltype(tag)>;
    const T* c = go->GetComponent<T>();
    return c && c->enabled();
}
}  // namespace

// Every canvas above is marked: which of them is the root depends on what is active.
void UiSystem::Invalidate(const GameObject* go) {
    if (go) MarkCanvasesAbove(go);
}

bool UiSystem::MarkCanvasesAbove(const GameObject* go) {
    ++layoutEpoch_;
    bool any = false;
    for (const Transform* t = go->transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>()) {
            c->layoutDirty_ = c->structureDirty_ = true;
            c->NoteChanged(go);
            drawDirty_ = true;
            any = true;
        }
    return any;
}

bool UiSystem::HoldsACanvas(const GameObject* go) {
    if (aboveEpoch_ != treeEpoch_ || aboveList_ != Canvas::listVersion()) {
        above_.clear();
        for (const Canvas* c : Canvas::allCanvases())
            for (const Transform* t = c->transform(); t; t = t->parent()) above_.push_back(t->gameObject());
        aboveEpoch_ = treeEpoch_;
        aboveList_ = Canvas::listVersion();
    }
    return std::find(above_.begin(), above_.end(), go) != above_.end();
}

void UiSystem::OnHierarchyChanged(GameObject* go) {
    if (!go) return;
    const bool underACanvas = MarkCanvasesAbove(go);
    if (underACanvas || HoldsACanvas(go)) ++treeEpoch_;
}

void UiSystem::LayoutChanged(const Component* c) {
    ++layoutEpoch_;
    if (layingOut_) {
        changedWhileLaying_ = true;  // the canvas being laid out: one more pass settles it
        return;
    }
    // A value a layout reads: the same objects are drawn, only the layout is run again.
    if (!c) return;
    for (const Transform* t = c->transform(); t; t = t->parent())
        if (Canvas* canvas = t->gameObject()->GetComponent<Canvas>()) canvas->layoutDirty_ = true;
}

void UiSystem::InvalidateAll() {
    ++layoutEpoch_;
    for (Canvas* c : Canvas::allCanvases()) c->layoutDirty_ = c->structureDirty_ = c->syncAll_ = true;
    drawDirty_ = true;
}

int UiSystem::canvasesLaidOut() const { return laidOut_; }

void UiSystem::UpdateCanvases() {
    if (laidOutFrame_ != app_.frameCount()) {
        laidOutFrame_ = app_.frameCount();
        laidOut_ = 0;
    }
    // Copy: layout code may enable or disable canvases.
    auto canvases = canvasCopy_.Take();
    canvases->assign(Canvas::allCanvases().begin(), Canvas::allCanvases().end());
    // Which canvases are roots changes only with the tree (or the list of canvases).
    const auto rootsKnown = [&] { return rootsEpoch_ == treeEpoch_ && rootsList_ == Canvas::listVersion(); };
    if (!rootsKnown()) {
        isRoot_.resize(canvases->size());
        for (std::size_t i = 0; i < canvases->size(); ++i) isRoot_[i] = (*canvases)[i]->isRootCanvas();
        rootsEpoch_ = treeEpoch_;
        rootsList_ = Canvas::listVersion();
    }
    for (std::size_t i = 0; i < canvases->size(); ++i) {
        Canvas* c = (*canvases)[i];
        // A layout below may change the tree: then the rest are asked again.
        if (!(rootsKnown() ? isRoot_[i] : c->isRootCanvas()) || !c->isActiveAndEnabled()) continue;
        c->FitRootToScreen();  // a new screen size marks it
        if (!c->layoutDirty_) continue;
        const bool structure = c->structureDirty_;
        if (auto* rt = c->GetComponent<RectTransform>()) {
            // A layout that moves what another part of it reads settles in a few passes.
            layingOut_ = true;
            for (int pass = 0; pass < 3; ++pass) {
                changedWhileLaying_ = false;
                // Setting a size or an anchor syncs the subtree below it there and then, so only a
                // changed tree leaves rectangles to bring up to date.
                if (structure) SyncNamed(*c, *rt);
                LayoutRebuilder::Rebuild(rt);
                if (!changedWhileLaying_) break;
            }
            layingOut_ = false;
        }
        c->layoutDirty_ = c->structureDirty_ = c->syncAll_ = false;
        c->named_.clear();
        // Laying out moves and sizes; what is drawn changes only with the tree.
        if (structure) drawDirty_ = true;
        ++laidOut_;
    }
    if (drawDirty_)
        BuildDrawList();
    else if (groupDirty_)
        RefreshGroups();
}

namespace {
// Whether syncing from the canvas's rectangle reaches t: that walk goes down through
// rectangles only, so every object from t up to the canvas's own needs one.
bool ReachedFrom(const Transform* t, const Transform* top) {
    for (; t; t = t->parent()) {
        if (!t->gameObject()->GetComponent<RectTransform>()) return false;
        if (t == top) return true;
    }
    return false;
}
}  // namespace

// The same positions as syncing the whole canvas: a rectangle is worked out from sizes and
// anchors alone and syncing one moves nothing else, so only what the tree named can be out of
// date (a setter syncs its own subtree as it sets).
void UiSystem::SyncNamed(Canvas& c, RectTransform& rt) {
    if (c.syncAll_) {
        rt.SyncSubtree();
    } else {
        for (std::size_t i = 0; i < c.named_.size(); ++i)
            if (GameObject* go = c.named_[i].get(); go && ReachedFrom(go->transform(), c.transform()))
                go->GetComponent<RectTransform>()->SyncSubtree();
    }
}

void UiSystem::BuildDrawList() {
    drawDirty_ = groupDirty_ = false;
    items_.clear();
    masks_.clear();
    batchOrders_.clear();
    groups_.clear();
    for (Canvas* c : Canvas::allCanvases()) {
        if (!c->isRootCanvas() || !c->isActiveAndEnabled()) continue;
        WalkState s;
        s.canvas = c;
        s.batch = static_cast<int>(batchOrders_.size());
        batchOrders_.push_back(c->sortingOrder());
        Walk(c->gameObject(), s);
    }
    SortByBatch();
    itemRoot_.resize(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Canvas* c = items_[i].canvas.get();
        itemRoot_[i] = i > 0 && c == items_[i - 1].canvas.get() ? itemRoot_[i - 1] : c->rootCanvas();
    }
    listEpoch_ = treeEpoch_;
    hitMemo_.assign(items_.size(), HitMemo{});
}

bool UiSystem::SettleGroup(GroupNode& node) const {
    const CanvasGroup* g = node.group.get();
    if (!g || !g->enabled() || g->IsDestroyed()) return false;
    if (g->ignoreParentGroups() || node.parent < 0) {
        node.alpha = g->alpha();
        node.interactable = g->interactable();
        node.blocks = g->blocksRaycasts();
    } else {
        const GroupNode& up = groups_[static_cast<std::size_t>(node.parent)];
        node.alpha = up.alpha * g->alpha();
        node.interactable = up.interactable && g->interactable();
        node.blocks = up.blocks && g->blocksRaycasts();
    }
    return true;
}

// A fade changes no item, mask or order: the groups' values are worked out again in the order
// the walk met them (parents first), with the walk's own arithmetic.
void UiSystem::RefreshGroups() {
    groupDirty_ = false;
    for (GroupNode& node : groups_)
        if (!SettleGroup(node)) {
            BuildDrawList();  // a group went without the tree saying so: walk it again
            return;
        }
    for (UiDrawItem& item : items_) {
        if (item.group < 0) continue;
        const GroupNode& node = groups_[static_cast<std::size_t>(item.group)];
        item.alpha = node.alpha;
        item.interactable = node.interactable;
        item.blocksRaycasts = node.blocks;
    }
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
        auto* g = ComponentCast<CanvasGroup>(comp.get());
        if (!g || !g->enabled() || g->IsDestroyed()) continue;
        GroupNode node{g, s.group};
        SettleGroup(node);
        s.alpha = node.alpha;
        s.interactable = node.interactable;
        s.blocks = node.blocks;
        s.group = static_cast<int>(groups_.size());
        groups_.push_back(node);
    }
    for (const auto& comp : go->components()) {
        auto* g = ComponentCast<Graphic>(comp.get());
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
        item.group = s.group;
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

bool UiSystem::Inside(const UiDrawItem& item, const Vector2& p, const Camera* cam) const {
    if (!RectTransformUtility::RectangleContainsScreenPoint(item.graphic.get()->rectTransform(), p, cam)) return false;
    for (int m = item.mask; m >= 0; m = masks_[static_cast<std::size_t>(m)].parent) {
        RectTransform* rt = masks_[static_cast<std::size_t>(m)].rect.get();
        if (rt && !RectTransformUtility::RectangleContainsScreenPoint(rt, p, cam)) return false;
    }
    return true;
}

bool UiSystem::Hits(std::size_t i, const Vector2& p) const {
    const UiDrawItem& item = items_[i];
    if (!item.receivesPointers || !item.blocksRaycasts) return false;  // the item's own flags first: cheapest
    const Graphic* g = item.graphic.get();
    if (!g || !g->raycastTarget() || !g->isActiveAndEnabled()) return false;
    // The root canvas found when the list was built holds while the tree is unchanged since.
    const Camera* cam = listEpoch_ == treeEpoch_ ? itemRoot_[i]->EventCameraAsRoot()
                        : item.canvas ? item.canvas->eventCamera() : nullptr;
    if (cam) return Inside(item, p, cam);  // a camera moves and zooms on its own
    auto pose = [&] {
        std::uint64_t v = g->transform()->poseVersion();
        for (int m = item.mask; m >= 0; m = masks_[static_cast<std::size_t>(m)].parent)
            if (const RectTransform* rt = masks_[static_cast<std::size_t>(m)].rect.get())
                v = std::max(v, rt->transform()->poseVersion());
        return v;
    };
    HitMemo& memo = hitMemo_[i];
    if (memo.valid && memo.point.x == p.x && memo.point.y == p.y && memo.epoch == layoutEpoch_ && memo.pose == pose()) return memo.inside;
    const bool inside = Inside(item, p, cam);
    // Read after the test: bringing the rectangles up to date may have moved them.
    memo = {p, pose(), layoutEpoch_, true, inside};
    return inside;
}

void UiSystem::RaycastAll(const Vector2& p, std::vector<GameObject*>& hits) const {
    hits.clear();
    for (std::size_t i = items_.size(); i-- > 0;)
        if (Hits(i, p)) hits.push_back(items_[i].graphic.get()->gameObject());
}

GameObject* UiSystem::RaycastTop(const Vector2& p) const {
    for (std::size_t i = items_.size(); i-- > 0;)
        if (Hits(i, p)) return items_[i].graphic.get()->gameObject();
    return nullptr;
}

}  // namespace engine
