#pragma once
// The rating flow. Start-up part and the clock's morning call only.
#include "engine/core/Component.h"

class RatingManager : public engine::Component {
public:
    virtual void Init() { ++InitCalls; }
    int InitCalls = 0;

    // The clock's call at the start of a day.
    virtual void ActiveRatingEvent() { ++activeRatingEventCalls; }
    int activeRatingEventCalls = 0;

    // True while the popup is being prepared; the UI root counts it as an open popup.
    bool Prepareing = false;
};
