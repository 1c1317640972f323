#pragma once
// The tutorial panel. Only the opening the clock asks for is here so far: it records the request.
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/Tutorial/TutorialType.h"

class TutorialPanel : public engine::Component {
public:
    virtual void OpenTutorial(TutorialType type) { opened.push_back(type); }
    std::vector<TutorialType> opened;
};
