#pragma once
// The tutorial panel. Stand-in: records the tutorials asked for.
#include <vector>

#include "game/ui/Tutorial/TutorialType.h"
#include "packages/ui/BaseUI.h"

class TutorialPanel : public Ostrel::UI::BaseUI {
public:
    std::vector<TutorialType> openedTutorials;

    virtual void OpenTutorial(TutorialType type) { openedTutorials.push_back(type); }
};
