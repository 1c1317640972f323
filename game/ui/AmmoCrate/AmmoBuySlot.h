/*
 * Keeps the state of one shop row between its panel and its cost rows. Init has to run first, as
 * it fills the fields that SetInfo and BuyAmmoFunction rely on.
 */
#pragma once
// One ammunition kind in the crate's shop: its name, icon and price, and the buy button, which
// is enabled only while every cost is met.
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/ScriptData/AmmoType.h"
#include "game/core/ScriptData/Sprite.h"
#include "game/ui/AmmoCrate/AmmoCost.h"

class AmmoCratePanel;

class AmmoBuySlot : public engine::Component {
public:
    // Used after a purchase to refresh the sibling rows as well.
    engine::Ref<AmmoCratePanel> ammoCratePanelRef;
    AmmoType ammoTypeForSelling = AmmoType::None;
    const engine::Prefab* ammoCostPrefab = nullptr;
    // Amount added to the ammunition count by one purchase.
    int ammoIncrementOnBuying = 0;
    engine::Ref<engine::Text> txtAmmoTypeName;
    engine::Ref<engine::Image> ammoIcon;
    engine::Ref<engine::Transform> ammoCostHolder;
    engine::Ref<engine::Button> btnBuy;
    // These rows, not the map below, decide whether buying is allowed and what is consumed.
    std::vector<engine::Ref<AmmoCost>> spawnedAmmoCosts;
    // Required amount by item. The map is ordered by item, and so are the spawned rows.
    std::map<GlobalItemID, int> costs;
    engine::Ref<AmmoCost> tempAmmoCostRef;

    void Init(AmmoType type, int packSize, const std::string& name, const Sprite& sprite, AmmoCratePanel* panel);
    void ProcessSpawningCost();
    void SetInfo();
    bool AllowBuying() const;
    void BuyAmmoFunction();
    void ProcessPayingCost();

private:
    // Set once the buy listener is attached.
    bool bound_ = false;
};
