#pragma once
// Keys of the desktop build for on-screen buttons: the game binds an action to a key under a
// label; the input system runs the action at the start of the frame in which the key goes down
// (keys from the desktop and from InputInjector alike), and the README lists them.
#include <functional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

class KeyBindings {
public:
    struct Binding {
        int id = 0;
        KeyCode key = KeyCode::None;
        std::string label;
        std::function<void()> action;
    };
    static int Bind(KeyCode key, std::string label, std::function<void()> action);
    static void Unbind(int id);
    static void Clear();
    static const std::vector<Binding>& All();
    // Runs every action bound to `key`; returns how many ran.
    static int Trigger(KeyCode key);
};

}  // namespace engine
