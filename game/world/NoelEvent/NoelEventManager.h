#pragma once
// The Christmas spot: the decorated tree with its trading trigger, the present and the event's
// countdown texts. Everything stays hidden until the hub's Christmas switch is on and the scene
// is told (the debug panel's Christmas switch does both).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextMesh.h"

class NoelEventManager : public engine::Component {
public:
    float Interval = 600;
    float IntervalEvent = 600;
    float _timer = 0;
    engine::Ref<engine::GameObject> Christmas_tree;
    engine::Ref<engine::GameObject> MapFull;
    engine::Ref<engine::Collider> col;
    engine::Ref<engine::GameObject> Present;
    // Above the present, in the world.
    engine::Ref<engine::TextMesh> present_Text;

    // The tree, decoration and trigger follow the hub's switch.
    void RaiseTenMinuteEvent();
    // Minutes and seconds of `seconds`; 00:00 for a negative or non-finite time.
    void UpdateCountdownUI(float seconds);
    void OpenTrading();
    void CloseTrading();

    void Start() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
