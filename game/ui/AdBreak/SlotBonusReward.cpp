/*
 * Shows one item and its amount, and keeps both so that the later grant matches what was drawn.
 */
#include "game/ui/AdBreak/SlotBonusReward.h"

#include "game/core/Managers/GameManager.h"
#include "game/core/Others/BigNumberExtension.h"

void SlotBonusReward::SetupSlot(const Sprite& icon, int amount, ::GlobalItemID id) {
    if (imgIcon) imgIcon->SetSprite(icon);
    award = amount;
    awardItemID = id;
    // The label may be shortened for reading, while award keeps the exact amount.
    if (txtAward) txtAward->SetText(BigNumberExtension::ToReadableString(amount, 1));
}

void SlotBonusReward::GetReward() {
    // Without a game manager nothing is granted.
    if (Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance()) gm->SpawnRewards(awardItemID, award, 4, 0.5f, 5);
}

void SlotBonusReward::SetMove(bool play) {
    if (engine::UiAnimation* anim = iconAnim.get()) {
        if (play)
            anim->Play();
        else
            anim->Pause();
    }
}
