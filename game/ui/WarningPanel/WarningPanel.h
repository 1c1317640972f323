#pragma once
// The centre-screen banner. Only the calls the world and the clock make are here so far: each
// request is recorded.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/WarningPanel/WarningType.h"

class WarningPanel : public engine::Component {
public:
    struct Shown {
        std::string message;
        WarningType type;
        int priority;
    };

    void ShowWarning(const std::string& message, WarningType warningType, int priority = 0, bool endlessLoop = false,
                     int blinkTime = 3, float blinkSpeed = -1.0f) {
        (void)endlessLoop;
        (void)blinkTime;
        (void)blinkSpeed;
        shown.push_back({message, warningType, priority});
    }
    void ShowWarningFade(const std::string& message, WarningType warningType, bool autoHide = true,
                         float displayTime = 1.0f) {
        (void)autoHide;
        (void)displayTime;
        shown.push_back({message, warningType, -1});
    }
    std::vector<Shown> shown;
};
