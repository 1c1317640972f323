#pragma once
// The crafting bench: five level models (one shown), the bench upgrade with its shrink and grow,
// crafted weapons and bags dropped beside it, and broken goods thrown onto it coming back as
// parts, one throw after another.
#include <deque>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/ProductCategory.h"
#include "game/core/Others/Outline.h"

class Craft_Bench : public engine::Component {
public:
    struct ExtractRequest {
        GlobalItemID itemID = GlobalItemID::None;
    };

    int currentLevel = 1;
    // Index i shows level i + 1.
    std::vector<engine::Ref<engine::GameObject>> levelObjects;
    engine::Ref<engine::Transform> extractPoint;
    engine::Ref<engine::Transform> productPoint;
    float throwDuration = 0.6f;
    float delayBetweenItems = 0.5f;
    float spreadRadius = 0.5f;
    float torqueStrength = 360;
    engine::Ref<Outline> _outline;
    std::deque<ExtractRequest> _queue;
    bool _isProcessing = false;
    float animDuration = 0.4f;
    float scaleDownFactor = 0.2f;

    // The saved level, its model shown at full size.
    virtual void SetInfor();
    // From the craft panel: hides it, raises the level after 0.5 s of real time, then swaps the
    // models. The saved level is set at once (the caller's flush writes it); the bench rises by
    // exactly one level whatever `level` says.
    virtual void UpgradeBench(int level);
    // The same at once, without the panel and the sound.
    void UpgradeBench();
    void ChangeUpBench() { UpgradeBench(); }
    // An upgrade is between the craft and its new model being up.
    bool UpgradePending() const { return upgradePending_; }
    // A weapon or bag of `id` appears 5 above and 5 along the world's z from the bench.
    virtual void Manufacturing(GlobalItemID id, ProductCategory type);
    // Queues a thrown trading item; its parts fly out after those of earlier throws.
    virtual void Extract(GlobalItemID itemID);

    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    engine::Routine UpgradeAfterDelay();
    void SwapModels(bool withSound);
    engine::Routine ProcessQueue();
    engine::Routine ExtractItem(GlobalItemID itemID);
    void PlayerAtBench(bool at);
    engine::GameObject* Model(int index) const;

    bool upgradePending_ = false;
};
