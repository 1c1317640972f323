#pragma once
// Base of the UI root: a singleton that keeps the queue of dimmed backgrounds panels borrow
// while they are visible. The authored `background` is itself part of the queue; more are
// cloned from it under the root when every one is in use.
#include <cstdint>
#include <deque>

#include "engine/core/Object.h"
#include "packages/core/Singletons/Singleton.h"
#include "packages/ui/IUiManager.h"
#include "packages/ui/UIBackground.h"

namespace Ostrel::UI {

namespace detail {
void InitBackgroundQueue(engine::Component& root, bool isUseBackground, const engine::Ref<UIBackground>& background,
                         std::deque<engine::Ref<UIBackground>>& queue, std::int32_t count);
UIBackground* GetBackgroundPanel(engine::Component& root, const engine::Ref<UIBackground>& background,
                                 std::deque<engine::Ref<UIBackground>>& queue);
void HideBackgroundPanel(UIBackground* background, bool instantAction, std::deque<engine::Ref<UIBackground>>& queue);
}  // namespace detail

template <class T>
class UIManagerSingleton : public Ostrel::Core::Singleton<T>, public IUiManager {
public:
    bool isUseBackground = true;
    engine::Ref<UIBackground> background;
    std::deque<engine::Ref<UIBackground>> backgroundQueue;

    // Subclasses that add their own set-up call this first.
    void Init() override { InitBackgroundQueue(1); }

    // `count` clones, then the template, each hidden at once.
    void InitBackgroundQueue(std::int32_t count) override {
        detail::InitBackgroundQueue(*this, isUseBackground, background, backgroundQueue, count);
    }
    // The first background in the queue; a new clone when the queue is empty.
    UIBackground* GetBackgroundPanel() override {
        return detail::GetBackgroundPanel(*this, background, backgroundQueue);
    }
    // Hides the background and puts it back at the end of the queue.
    void HideBackgroundPanel(UIBackground* bg, bool instantAction) override {
        detail::HideBackgroundPanel(bg, instantAction, backgroundQueue);
    }
};

}  // namespace Ostrel::UI
