#pragma once
// A placed construction: its row of the construction table, the effect run when the player puts it
// down and the effect that undoes it.
#include <functional>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/Data/Raw/RawContruction.h"
#include "game/core/Event/CraftItemSelfUpdate.h"
#include "game/core/Item/ProductID.h"

class CraftItemBase : public engine::Component {
public:
    ProductID craftItemId = ProductID::None;
    // A copy of the row; empty until loaded or when the table has none.
    std::optional<RawContruction> contructionData;
    std::function<void()> itemEffect = [] {};
    std::function<void()> itemUndoEffect = [] {};
    bool effectActivated = false;
    bool firstTimeSetup = true;
    bool dataUpdated = false;

    void OnEnable() override;
    void OnDisable() override;
    virtual void Init();
    virtual void ProcessItemEffectForUse() {}
    virtual void ProcessItemReverseEffect() {}
    void UpdateCraftItemData(CraftItemSelfUpdate& e);
    void ActivateItemEffect();
    void DeactivateItemEffect();

protected:
    // The row load of Init, without the kind's effects.
    void LoadRow();
};
