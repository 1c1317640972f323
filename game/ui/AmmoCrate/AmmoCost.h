#pragma once
// One item of an ammunition price: its icon and "owned/required", the owned amount green when
// it suffices and red when not, the required amount yellow.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Item/GlobalItemID.h"

class AmmoCost : public engine::Component {
public:
    GlobalItemID itemID = GlobalItemID::None;
    int requiredAmount = 0;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Text> requiredAmountText;
    engine::Color cost_Satisfied_Color = engine::Color(0, 1, 0, 1);
    engine::Color cost_Unsatisfied_Color = engine::Color(1, 0, 0, 1);
    engine::Color cost_RequiredAmount_Color = engine::Color(1, 0.92156863f, 0.015686275f, 1);
    int playerOwnedAmount = 0;
    engine::Color colorToUse;

    // Six upper-case hex digits of the colour's red, green and blue, each round(c x 255).
    static std::string Hex(const engine::Color& c);

    void Init(GlobalItemID item, int amount);
    void ProcessData();
    void CheckPlayerInventory();
    bool IsCostSatisfied() const { return playerOwnedAmount >= requiredAmount; }
};
