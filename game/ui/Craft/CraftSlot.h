#pragma once
// One recipe row of the craft screen: the product's icon and name, locked while the bench is
// below the product's level; a tap selects it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawProduct.h"
#include "game/core/ScriptData/Sprite.h"

class CraftSlot : public engine::Component {
public:
    engine::Ref<engine::GameObject> Lock;
    engine::Ref<engine::GameObject> Dark;
    engine::Ref<engine::GameObject> _select;
    bool UnLock = true;
    RawProduct tempProduct;
    engine::Ref<engine::Image> Icon;
    // The product's name under its icon.
    engine::Ref<engine::Text> caption;
    // The row itself; a tap selects it.
    engine::Ref<engine::Button> button;

    // The craft icon of a product: the first of the sprite table's craft icons with its id.
    static Sprite CraftIcon(ProductID id);

    void SetInfor(const RawProduct& product);
    void Selected();
    void UnSelected();
    void SetLock(bool isLock);

    void Start() override;

private:
    bool bound_ = false;
};
