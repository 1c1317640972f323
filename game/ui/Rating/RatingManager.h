#pragma once
// The rating flow: the day-3 gift on the map (a shotgun with ammunition), then the five-star
// popup; the popup also opens at the start of days 6, 9, 12 ... until the game is rated.
// Sits on the gift's always-active parent, with the gift's trigger volume.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/routine/Routine.h"
#include "game/core/Others/Outline.h"

class RatingManager : public engine::Component {
public:
    // The saved mark of a five-star rating.
    static constexpr const char* kRatedKey = "Rfs";

    engine::Ref<engine::GameObject> Crowbar;
    int Day = 0;
    engine::Ref<Outline> _outline;
    // True while the popup is being prepared; the UI root counts it as an open popup.
    bool Prepareing = false;
    bool OnStart = false;
    engine::Ref<engine::Collider> ratingCollider;

    virtual void Init();
    // The clock's call at the start of a day.
    virtual void ActiveRatingEvent();
    virtual void SetInfo();
    void ShowCrowBar();
    virtual void ReciveCrowbar();
    virtual void ShowRating(bool isDirectly);

    static bool Rated();

    void OnTriggerEnter(engine::Collider* other) override;

private:
    engine::Routine DayStart();
    engine::Routine GiftThenRating();
    void SetOutline(bool on);
};
