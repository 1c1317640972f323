#pragma once
// Desktop keys of the panels that have no head-up display of their own: bound by the scene that
// builds them, unbound when the scene goes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/InGamePanel/HudKeys.h"

class PanelKeys : public engine::Component {
public:
    void Bind(engine::KeyCode key, std::string label, std::vector<engine::Ref<engine::Button>> buttons) {
        keys_.Bind(key, std::move(label), std::move(buttons));
    }
    void OnDestroy() override { keys_.UnbindAll(); }

private:
    HudKeys keys_;
};
