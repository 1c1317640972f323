#pragma once
// The campfire marker. Only the opening the campfire asks for is here so far.
#include "engine/core/Component.h"

class ObjectiveIndicatorPanel : public engine::Component {
public:
    virtual void OpenIndicator() { ++openCalls; }
    int openCalls = 0;
};
