/*
 * Lends dimmed backgrounds from a queue and takes them back; the queue, the root and the template
 * all come from the caller. A borrow first drops dead entries, then takes the front one, or clones
 * the template when none is left. A return hides the background and appends it, so the one idle
 * longest goes out first. Showing a borrowed background is left to the borrower.
 */
#include "packages/ui/UIManagerSingleton.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "packages/ui/UIElement.h"

namespace Ostrel::UI::detail {
namespace {

using Queue = std::deque<engine::Ref<UIBackground>>;

// Resolve must run before uiElement is read; when that is still null, nothing is hidden.
void HideAtOnce(UIBackground* b) {
    b->Resolve();
    if (UIElement* e = b->uiElement.get()) e->Hide(true);
}

// A new background cloned from the template under the root, hidden; null when it cannot be made.
UIBackground* Clone(engine::Component& root, const engine::Ref<UIBackground>& background) {
    if (!background) {
        engine::Debug::LogError("No background attached");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(background->gameObject(), root.transform());
    if (!go) return nullptr;
    auto* b = go->GetComponent<UIBackground>();
    if (!b) {
        engine::EngineLog::Errorf("the background template {} has no UIBackground", background->gameObject()->name());
        // Without this the useless copy would stay under the root.
        engine::Object::Destroy(go);
        return nullptr;
    }
    HideAtOnce(b);
    return b;
}

}  // namespace

void InitBackgroundQueue(engine::Component& root, bool isUseBackground, const engine::Ref<UIBackground>& background,
                         Queue& queue, std::int32_t count) {
    if (!isUseBackground) return;
    if (!background) {
        engine::Debug::LogError("No background attached");
        return;
    }
    queue.clear();
    // A failed clone is skipped. With count 1, two panels can borrow before a new clone is needed.
    for (std::int32_t i = 0; i < count; ++i)
        if (UIBackground* b = Clone(root, background)) queue.emplace_back(b);
    HideAtOnce(background.get());
    queue.emplace_back(background.get());
}

UIBackground* GetBackgroundPanel(engine::Component& root, const engine::Ref<UIBackground>& background, Queue& queue) {
    // Backgrounds destroyed meanwhile are no longer lent out.
    std::erase_if(queue, [](const engine::Ref<UIBackground>& b) { return !b; });
    if (queue.empty()) {
        UIBackground* b = Clone(root, background);
        if (!b) return nullptr;
        // The new clone passes through the queue so that both paths share the pop below.
        queue.emplace_back(b);
    }
    UIBackground* first = queue.front().get();
    queue.pop_front();
    return first;
}

void HideBackgroundPanel(UIBackground* background, bool instantAction, Queue& queue) {
    // A background destroyed while it was lent is not put back.
    if (!engine::Object::IsAlive(background)) return;
    background->Resolve();
    if (UIElement* e = background->uiElement.get()) e->Hide(instantAction);
    // Queued twice, one background would be lent to two panels.
    if (std::find(queue.begin(), queue.end(), engine::Ref<UIBackground>(background)) == queue.end())
        queue.emplace_back(background);
}

}  // namespace Ostrel::UI::detail
