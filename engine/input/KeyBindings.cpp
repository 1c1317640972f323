/*
 * Keeps one process-wide list of key actions, which InputSystem runs through Trigger on a key's
 * down edge.
 */
#include "engine/input/KeyBindings.h"

#include <algorithm>

namespace engine {
namespace {
// Built on first use, so binding works even during static initialisation.
std::vector<KeyBindings::Binding>& List() {
    static std::vector<KeyBindings::Binding> l;
    return l;
}
int g_next = 1;
}  // namespace

int KeyBindings::Bind(KeyCode key, std::string label, std::function<void()> action) {
    List().push_back({g_next, key, std::move(label), std::move(action)});
    // Ids keep counting up, even after Clear, so an old id cannot remove a newer binding.
    return g_next++;
}

void KeyBindings::Unbind(int id) {
    std::erase_if(List(), [id](const Binding& b) { return b.id == id; });
}

void KeyBindings::Clear() { List().clear(); }

const std::vector<KeyBindings::Binding>& KeyBindings::All() { return List(); }

int KeyBindings::Trigger(KeyCode key) {
    // A copy: an action may bind or unbind keys.
    std::vector<std::function<void()>> due;
    // Bindings with an empty action are neither run nor counted.
    for (const auto& b : List())
        if (b.key == key && b.action) due.push_back(b.action);
    for (auto& f : due) f();
    return static_cast<int>(due.size());
}

}  // namespace engine
