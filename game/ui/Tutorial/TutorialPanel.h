#pragma once
// The tutorial panel. Not built yet: only the opening the clock asks for, which records the request.
#include <vector>

#include "game/ui/Tutorial/TutorialType.h"
#include "packages/ui/BaseUI.h"

class TutorialPanel : public Ostrel::UI::BaseUI {
public:
    virtual void OpenTutorial(TutorialType type) { opened.push_back(type); }
    std::vector<TutorialType> opened;
};
