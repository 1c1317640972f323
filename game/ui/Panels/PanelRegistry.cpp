/*
 * Keeps the list of registered panels and works out which shown one is on top. Escape uses that
 * order to close the top panel or fall back to other buttons. When auto-close is on, Update uses
 * the same order to find an answer button and taps it after a delay. Awake makes the registry
 * current and binds Esc; OnDestroy undoes both.
 */
#include "game/ui/Panels/PanelRegistry.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyBindings.h"
#include "engine/ui/Canvas.h"
#include "packages/ui/UIElement.h"
#include "game/ui/InGamePanel/HudKeys.h"

namespace {
PanelRegistry* g_current = nullptr;
bool g_autoClose = false;
// A finger id no player's hand uses.
constexpr int kAutoCloseFinger = 77;

// Sibling indices from the scene root down, the root's index among the scene's roots first.
std::vector<int> HierarchyPath(engine::GameObject* go) {
    // Collected from the object upwards and then reversed: the third child of the first child of
    // the second root gives {1, 0, 2}.
    std::vector<int> path;
    engine::Transform* t = go->transform();
    for (; t->parent(); t = t->parent()) path.push_back(t->GetSiblingIndex());
    // The root's place comes from the scene's root list; without a scene it stays 0.
    int rootIndex = 0;
    if (engine::Scene* scene = t->gameObject()->scene()) {
        auto roots = scene->GetRootGameObjects();
        auto it = std::find(roots.begin(), roots.end(), t->gameObject());
        rootIndex = static_cast<int>(it - roots.begin());
    }
    path.push_back(rootIndex);
    std::reverse(path.begin(), path.end());
    return path;
}

// Takes the object's own canvas, or else the nearest one above it; with none the order is 0.
int SortingOrder(engine::GameObject* go) {
    const engine::Canvas* canvas = go->GetComponent<engine::Canvas>();
    if (!canvas) canvas = go->transform()->parent() ? go->transform()->parent()->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    return canvas ? canvas->renderOrder() : 0;
}
}  // namespace

PanelRegistry* PanelRegistry::Current() { return g_current; }
void PanelRegistry::SetAutoClose(bool on) { g_autoClose = on; }
bool PanelRegistry::AutoClose() { return g_autoClose; }

void PanelRegistry::Awake() {
    g_current = this;
    engine::Ref<PanelRegistry> self(this);
    escBinding_ = engine::KeyBindings::Bind(engine::KeyCode::Escape, "Close / Settings", [self] {
        if (self) self->Escape();
    });
}

void PanelRegistry::OnDestroy() {
    if (escBinding_) engine::KeyBindings::Unbind(escBinding_);
    escBinding_ = 0;
    // Another registry may have become current since, and that one must stay.
    if (g_current == this) g_current = nullptr;
}

int PanelRegistry::Register(Entry entry) {
    // Ids only count up, so an old id cannot remove a panel registered later.
    slots_.push_back({nextId_, std::move(entry)});
    return nextId_++;
}

void PanelRegistry::Unregister(int id) {
    std::erase_if(slots_, [id](const Slot& s) { return s.id == id; });
}

// An entry's own shown test decides alone if it has one. Otherwise the object must be active, and
// a UIElement on it must also be visible, since a hidden panel can stay active.
bool PanelRegistry::IsShown(const Entry& entry) {
    if (entry.shown) return entry.shown();
    engine::GameObject* go = entry.panel.get();
    if (!go || !go->activeInHierarchy()) return false;
    const auto* element = go->GetComponent<Ostrel::UI::UIElement>();
    return !element || element->isVisible;
}

namespace {
// The shown panels of slots (those with an auto-close answer only, if asked), top-most first.
// Leaving panels out keeps the others' order: the sort is stable.
template <class Slots>
std::vector<const typename Slots::value_type*> RankShown(const Slots& slots, bool autoCloseOnly) {
    using Slot = typename Slots::value_type;
    // The sort keys are worked out once per panel, not again in every comparison.
    struct Ranked {
        const Slot* slot;
        int order;
        std::vector<int> path;
    };
    std::vector<Ranked> shown;
    for (const Slot& s : slots) {
        if (autoCloseOnly && !s.entry.autoClose) continue;
        if (engine::GameObject* go = s.entry.panel.get(); go && PanelRegistry::IsShown(s.entry))
            shown.push_back({&s, SortingOrder(go), HierarchyPath(go)});
    }
    // Higher canvas order comes first, then the larger path, compared index by index: {1, 0, 2}
    // comes before {1, 0}, so a child ranks above its parent.
    std::stable_sort(shown.begin(), shown.end(), [](const Ranked& a, const Ranked& b) {
        if (a.order != b.order) return a.order > b.order;
        return a.path > b.path;  // later in the hierarchy (a child after its parent) is on top
    });
    // These point into the slots themselves, so use them before a Register or Unregister changes
    // the list.
    std::vector<const Slot*> out;
    for (const Ranked& r : shown) out.push_back(r.slot);
    return out;
}
}  // namespace

std::vector<const PanelRegistry::Slot*> PanelRegistry::ShownTopFirst() const { return RankShown(slots_, false); }

// Goes down from the top panel. One with a close button takes the key, a full-screen one without
// it blocks the key, and others let it through to the panel below. True means that the key was
// used.
bool PanelRegistry::Escape() {
    for (const Slot* s : ShownTopFirst()) {
        if (engine::Button* close = s->entry.close.get()) {
            // An inactive or disabled close (mid-animation, a step without one) keeps Esc for itself.
            if (close->isActiveAndEnabled() && close->IsInteractable()) close->onClick.Invoke();
            // Returns straight after the click, which may have changed the list being walked.
            return true;
        }
        if (s->entry.fullScreen) return true;
    }
    return HudKeys::TapFirstShown(escFallback);
}

// The delay must pass unbroken on one button: switching auto-close off, losing the answer or
// getting a different one starts it again.
void PanelRegistry::Update() {
    if (!g_autoClose) {
        pending_.Reset();
        return;
    }
    engine::Button* answer = nullptr;
    for (const Slot* s : RankShown(slots_, true)) {
        answer = s->entry.autoClose();
        // A panel that has no answer right now gives way to the next one below.
        if (answer) break;
    }
    if (!answer || !answer->TapPoint()) {
        pending_.Reset();
        return;
    }
    // The wait begins at 0 and this frame's time is not counted.
    if (pending_.get() != answer) {
        pending_ = answer;
        pendingFor_ = 0;
        return;
    }
    // Unscaled time keeps the wait running while the game's time scale is 0.
    pendingFor_ += engine::Time::unscaledDeltaTime();
    // The small slack absorbs rounding in the summed frame times: with a delay of 1, a sum of
    // 0.99995 is enough.
    if (pendingFor_ + 1e-4f < autoCloseDelay) return;
    TapThroughInput(answer);
    // A button that is still offered after the tap has to wait the full delay again.
    pending_.Reset();
}

// Sends a touch instead of invoking onClick, so the tap takes the same route as a finger. Without
// a tap point nothing is sent.
void PanelRegistry::TapThroughInput(engine::Button* button) {
    std::optional<engine::Vector2> at = button->TapPoint();
    if (!at) return;
    // Down and up are spread over two frames by the injector; the click lands then.
    engine::InputInjector::TouchBegin(kAutoCloseFinger, *at);
    engine::InputInjector::TouchEnd(kAutoCloseFinger);
}
