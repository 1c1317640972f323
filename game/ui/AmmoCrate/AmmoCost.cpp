/*
 * Draws one material of a price and records how much of it the player owns. CheckPlayerInventory
 * has to run before IsCostSatisfied gives a current answer.
 */
#include "game/ui/AmmoCrate/AmmoCost.h"

#include <cmath>
#include <fmt/format.h>

#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"

std::string AmmoCost::Hex(const engine::Color& c) {
    // Rounds and then limits to 0 to 255, so each channel stays two digits. The default yellow
    // gives 255, 235 and 4, hence FFEB04.
    auto byte = [](float v) {
        const long b = std::lround(static_cast<double>(v) * 255.0);
        return static_cast<int>(b < 0 ? 0 : b > 255 ? 255 : b);
    };
    return fmt::format("{:02X}{:02X}{:02X}", byte(c.r), byte(c.g), byte(c.b));
}

void AmmoCost::Init(GlobalItemID item, int amount) {
    itemID = item;
    requiredAmount = amount;
    ProcessData();
}

void AmmoCost::ProcessData() {
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance(); gm && itemIcon)
        itemIcon->SetSprite(gm->GetItemSprite(itemID));
    // The 0 is a placeholder until CheckPlayerInventory writes the owned amount.
    if (requiredAmountText) requiredAmountText->SetText(fmt::format("0/{}", requiredAmount));
}

void AmmoCost::CheckPlayerInventory() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    // With no inventory the player owns 0, so any positive cost is unmet.
    playerOwnedAmount = inventory ? inventory->GetCount(itemID) : 0;
    colorToUse = playerOwnedAmount < requiredAmount ? cost_Unsatisfied_Color : cost_Satisfied_Color;
    if (requiredAmountText)
        requiredAmountText->SetText(fmt::format("<color=#{}>{}</color><color=#{}>/{}</color>", Hex(colorToUse),
                                                playerOwnedAmount, Hex(cost_RequiredAmount_Color), requiredAmount));
}
