/*
 * Handles the first choice of skin. SetInfo binds both buttons and starts a short wait that opens
 * the panel if the profile holds no choice yet. Either button leads to Choose, which records the
 * choice, equips the outfit, refreshes the outfit rows, raises the event and closes the panel.
 */
#include "game/ui/OutfitPanel/SelectSkinPanel.h"

#include "game/ui/Panels/PanelServices.h"
#include "packages/core/EventManager/EventManager.h"

void SelectSkinPanel::SetInfo() {
    panels::BindOnly<SelectSkinPanel>(btnSelectMen, this, [](SelectSkinPanel& p) { p.ClickSelectMen(); });
    panels::BindOnly<SelectSkinPanel>(btnSelectWomen, this, [](SelectSkinPanel& p) { p.ClickSelectWomen(); });
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    // On iOS the wait is not started, so the panel does not open by itself from here.
    if (gm && !gm->data.gameConfig.is_ios) StartCoroutine(ShowWhenFirstRun());
}

engine::Routine SelectSkinPanel::ShowWhenFirstRun() {
    // Lets three frames pass; the profile is read only after them.
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame{};
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    if (!profile || profile->outfitProfile.choosedSkin) co_return;
    Show();
    if (UIMainManager* root = panels::Root())
        if (LineStoryPanel* story = root->lineStoryPanel.get()) story->Open();
}

void SelectSkinPanel::Choose(bool girl) {
    panels::ClickSound();
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    if (profile) {
        profile->avaPlayer = girl ? 1 : 0;
        // This mark keeps ShowWhenFirstRun from opening the panel again.
        profile->outfitProfile.choosedSkin = 1;
    }
    if (Tarnwick::GameController* hub = panels::Hub())
        hub->EquipSkin(girl ? Tarnwick::OutfitProfiles::kGirlOutfit : Tarnwick::OutfitProfiles::kBoyOutfit);
    UIMainManager* root = panels::Root();
    // Follows EquipSkin, so the rows are redrawn after the change of outfit.
    if (root && root->outfitPanel) root->outfitPanel->RefreshOutfitSlots();
    Ostrel::Core::EventManager::Instance().Raise(selectPlayerEvent);
    Close();
}

void SelectSkinPanel::ChooseAva(bool isMen) {
    Avatar[0].isSelected = isMen;
    Avatar[1].isSelected = !isMen;
    for (auto& a : Avatar) a.SetState();
}

void SelectSkinPanel::Close() {
    Hide();
    // Choose has stored avaPlayer by now, so the info panel is updated after the new value is in
    // place.
    if (UIMainManager* root = panels::Root())
        if (InfoPanel* info = root->infoPanel.get()) info->SetAvatar();
}
