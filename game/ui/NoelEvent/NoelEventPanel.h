#pragma once
// The Christmas trading panel. Only its warning line is called so far; the calls are recorded.
#include <string>

#include "engine/core/Component.h"

class NoelEventPanel : public engine::Component {
public:
    virtual void ShowWarning(const std::string& text, int blinkCount, float blinkTime) {
        lastWarning = text;
        lastBlinkCount = blinkCount;
        lastBlinkTime = blinkTime;
        ++warnings;
    }
    std::string lastWarning;
    int lastBlinkCount = 0;
    float lastBlinkTime = 0;
    int warnings = 0;
};
