#pragma once
// The Christmas trading panel. Not built yet: its set-up (empty) and its warning line, recorded.
#include <string>

#include "packages/ui/BaseUI.h"

class NoelEventPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfor() {}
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
