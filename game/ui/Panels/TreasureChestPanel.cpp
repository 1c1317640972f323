/*
 * Wires the two claim buttons of the chest popup: the plain one closes it at once, the doubled one
 * only from the rewarded video's callback.
 */
#include "game/ui/Panels/TreasureChestPanel.h"

#include "game/ui/Panels/PanelServices.h"

void TreasureChestPanel::SetInfo() {
    panels::BindOnly<TreasureChestPanel>(claimX1, this, [](TreasureChestPanel& p) { p.Close(); });
    panels::BindOnly<TreasureChestPanel>(claimX2, this, [](TreasureChestPanel& p) {
        Vantor::Ads::AdManager* ads = panels::Ads();
        if (!ads) return;
        // The callback runs later, when the panel may be gone, so it holds a checked reference.
        engine::Ref<TreasureChestPanel> self(&p);
        ads->ShowRewardedVideo(
            [self] {
                if (UIMainManager* root = panels::Root())
                    if (AdsBonusRewardPanel* adBreak = root->adsBonusRewardPanel.get()) adBreak->ResetShowInter();
                if (self) self->Close();
            },
            nullptr, "watch_ads_treasureChest");
    });
}
