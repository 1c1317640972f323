#pragma once
// Developer options the game registers (buttons and toggles); the desktop build lists them in its
// debug panel, and tests can press them by name.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DebugMenu {
public:
    struct Option {
        int id = 0;
        std::string group;
        std::string name;
        std::function<void()> press;        // buttons
        std::function<bool()> get;          // toggles
        std::function<void(bool)> set;      // toggles
        bool isToggle() const { return static_cast<bool>(get); }
    };

    static int AddButton(std::string group, std::string name, std::function<void()> press);
    static int AddToggle(std::string group, std::string name, std::function<bool()> get, std::function<void(bool)> set);
    static void Remove(int id);
    static void Clear();
    static const std::vector<Option>& Options();
    // Presses a button or flips a toggle; false when no option has that name.
    static bool Press(std::string_view name);
};

}  // namespace engine
