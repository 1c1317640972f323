#pragma once
// A pooled object lying in the world that the player or a bot can take: the base of every world
// item family.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Item/ItemType.h"
#include "game/core/Others/Outline.h"

class BushFruitSpawnPoint;
class ItemRespawner;

class Item : public engine::Component {
public:
    ItemType itemType = ItemType::None;
    engine::Ref<engine::Rigidbody> itemRb;
    engine::Ref<engine::Collider> coll;

    // Keeps the reference the map gave it; the pool hands the same object out again with it.
    engine::Ref<ItemRespawner> itemRespawner;
    bool allowSendingTrackingMessage = false;

    void OnEnable() override;
    void OnDisable() override;

    virtual void ItemReturnPool() {}
    virtual void UseItem() {}
    virtual void IsSelected();
    virtual void UnSelected();

    void SetBushSpawnPoint(BushFruitSpawnPoint* spot);
    BushFruitSpawnPoint* bushSpawnPointOf() const { return bushSpawnPoint.get(); }
    void SetOutLine(Outline* outline) { outLine = outline; }
    Outline* outLineOf() const { return outLine.get(); }

protected:
    // The object itself was switched off (taken or pooled), not only an area around it.
    bool DisabledOnItsOwn() const;
    void SleepBody();

    engine::Ref<Outline> outLine;
    engine::Ref<BushFruitSpawnPoint> bushSpawnPoint;
};
