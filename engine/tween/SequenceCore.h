#pragma once
// Internal: a sequence's timeline of nested tweens and callbacks.
#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    struct Item {
        double time = 0;
        TweenCore* tween = nullptr;  // owned by TweenManager; killed with the sequence
        std::function<void()> callback;
    };
    std::vector<Item> items;
    double lastStart = 0;  // where the last appended or joined tween starts (for Join)

    bool IsSequence() const override { return true; }
    void Startup() override;
    void Evaluate(double local, int cycle, bool fire) override;
    void OnNewCycle() override {
        if (loopType != LoopType::Yoyo) lastLocal_ = -1;
    }

private:
    double lastLocal_ = -1;  // below 0: nothing of this cycle passed yet
};

}  // namespace engine
