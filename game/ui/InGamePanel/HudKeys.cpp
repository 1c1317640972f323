/*
 * Binds keys to actions or to a list of buttons and remembers the ids, so UnbindAll removes just
 * this object's bindings from the shared list. The button form wraps TapFirstShown into an action.
 */
#include "game/ui/InGamePanel/HudKeys.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/input/KeyBindings.h"

bool HudKeys::TapFirstShown(const std::vector<engine::Ref<engine::Button>>& buttons) {
    // The first shown button decides the result: if its tap fails, later ones are not tried.
    for (const auto& b : buttons)
        if (b && b->gameObject()->activeInHierarchy()) return b->Tap();
    return false;
}

void HudKeys::Bind(engine::KeyCode key, std::string label, std::vector<engine::Ref<engine::Button>> buttons) {
    ids_.push_back(engine::KeyBindings::Bind(key, std::move(label),
                                             [buttons = std::move(buttons)] { TapFirstShown(buttons); }));
}

void HudKeys::Bind(engine::KeyCode key, std::string label, std::function<void()> action) {
    ids_.push_back(engine::KeyBindings::Bind(key, std::move(label), std::move(action)));
}

void HudKeys::UnbindAll() {
    for (int id : ids_) engine::KeyBindings::Unbind(id);
    ids_.clear();
}
