#pragma once
// One offer row of the Christmas trading screen: the item, its quantity and its price in
// Christmas balls, and the trade button. A row without an offer is hidden and trades nothing.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Data/Raw/RawTradingNoel.h"
#include "game/core/Item/GlobalItemID.h"
#include "game/core/Item/ItemType.h"

class TradingNoelSlot : public engine::Component {
public:
    engine::Ref<engine::Button> TraddingBtn;
    engine::Ref<engine::Text> ballNumber;
    engine::Ref<engine::Text> Qty_text;
    engine::Ref<engine::Image> Icon;
    int requireball = 0;
    ItemType type = ItemType::None;
    GlobalItemID item = GlobalItemID::None;
    int Qty = 0;
    engine::Color origin = engine::Color(1, 1, 1, 1);
    engine::Color Warning = engine::Color(1, 0.3f, 0.25f, 1);

    // Binds the trade button; the row shows nothing until it gets an offer.
    void SetInfor();
    void SetInfor(const RawTradingNoel& offer);
    // Hidden, with nothing to trade.
    void ClearOffer();
    bool HasOffer() const { return hasOffer_; }
    void UpdateState();
    void Trading();

private:
    bool hasOffer_ = false;
    bool bound_ = false;
};
