/*
 * Keeps the registered options in one process-wide list, in the order they were added. Buttons and
 * toggles share the Option type, and Press tells them apart by whether a getter is present.
 */
#include "engine/core/DebugMenu.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<DebugMenu::Option>& List() {
    static std::vector<DebugMenu::Option> options;
    return options;
}
// Clear leaves the counter alone, so an id kept from before it cannot match an option added later.
int g_nextId = 1;
}  // namespace

int DebugMenu::AddButton(std::string group, std::string name, std::function<void()> press) {
    Option o;
    o.id = g_nextId++;
    o.group = std::move(group);
    o.name = std::move(name);
    o.press = std::move(press);
    List().push_back(std::move(o));
    return List().back().id;
}

int DebugMenu::AddToggle(std::string group, std::string name, std::function<bool()> get, std::function<void(bool)> set) {
    Option o;
    o.id = g_nextId++;
    o.group = std::move(group);
    o.name = std::move(name);
    o.get = std::move(get);
    o.set = std::move(set);
    List().push_back(std::move(o));
    return List().back().id;
}

void DebugMenu::Remove(int id) {
    // An id that is not in the list changes nothing.
    std::erase_if(List(), [id](const Option& o) { return o.id == id; });
}

void DebugMenu::Clear() { List().clear(); }

// This is the live list, not a copy: adding or removing options invalidates iterators into it.
const std::vector<DebugMenu::Option>& DebugMenu::Options() { return List(); }

// The first option with the name wins, and later duplicates are not reached. The result reports
// the match, so it is true even when the option has no callback to run.
bool DebugMenu::Press(std::string_view name) {
    for (auto& o : List()) {
        if (o.name != name) continue;
        if (o.isToggle()) {
            if (o.set) o.set(!o.get());
        } else if (o.press) {
            o.press();
        }
        return true;
    }
    return false;
}

}  // namespace engine
