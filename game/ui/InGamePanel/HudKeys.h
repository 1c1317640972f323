#pragma once
// Desktop keys for on-screen buttons. A key taps the first of its buttons that is shown, as a
// finger would: a hidden or covered button does nothing. The binding list is process-wide, so
// the owner unbinds when it goes.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"

class HudKeys {
public:
    HudKeys() = default;
    HudKeys(const HudKeys&) = delete;
    HudKeys& operator=(const HudKeys&) = delete;
    ~HudKeys() { UnbindAll(); }

    void Bind(engine::KeyCode key, std::string label, std::vector<engine::Ref<engine::Button>> buttons);
    // A key for an action that is no button (moving a selection); the action checks its panel.
    void Bind(engine::KeyCode key, std::string label, std::function<void()> action);
    void UnbindAll();
    bool empty() const { return ids_.empty(); }

    // Taps the first shown button; returns whether one clicked.
    static bool TapFirstShown(const std::vector<engine::Ref<engine::Button>>& buttons);

private:
    std::vector<int> ids_;
};
