/*
 * Fills the outfit screen from the outfit table and keeps its rows in step with the player's
 * profile. InitOutfitSlots gets a pooled row for each outfit; RefreshOutfitSlots later updates
 * those same rows after an unlock or a change of skin. A finished video comes back through
 * CheckRewardOutfitComplete, which counts it and unlocks the outfit at its price. The opening and
 * closing animations switch the shop camera and the HUD cover in pairs.
 */
#include "game/ui/OutfitPanel/OutfitPanel.h"

#include <algorithm>
#include <fmt/format.h>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "game/ui/Panels/PanelServices.h"

void OutfitPanel::SetInfo() {
    panels::BindOnly<OutfitPanel>(btnClose, this, [](OutfitPanel& p) { p.Close(); });
    InitOutfitSlots();
}

void OutfitPanel::Close() {
    panels::ClickSound();
    Hide();
}

void OutfitPanel::InitOutfitSlots() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    for (const RawOutfit& row : gm->data.rawOutfitData.rawOutfits) {
        // The pool looks rows up by character type, so the type works as the key of a row.
        engine::GameObject* go = gm->objectPool.GetSlotOutfit(row.CharacterType, contentOutfit.get());
        SlotOutfit* slot = go ? go->GetComponent<SlotOutfit>() : nullptr;
        if (!slot) continue;
        // The row's data must be in place first: SetInfoSlot reads everything it shows from
        // rawOutfit.
        slot->rawOutfit = row;
        slot->SetInfoSlot();
        SetFrameChooseOutfit(slot);
    }
}

// Walks the pool and not the table, so it touches only rows already made. Locks, view counts and
// frames are updated; pictures and order stay as they are.
void OutfitPanel::RefreshOutfitSlots() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return;
    for (auto& [type, go] : gm->objectPool.slotOutfitPool) {
        SlotOutfit* slot = go ? go->GetComponent<SlotOutfit>() : nullptr;
        if (!slot) continue;
        slot->CheckUnlock();
        SetFrameChooseOutfit(slot);
    }
}

// The frame is on only for the skin the profile has equipped; without a profile it is off.
void OutfitPanel::SetFrameChooseOutfit(SlotOutfit* slot) {
    if (!slot || !slot->imgFrameChoose) return;
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    slot->imgFrameChoose->SetActive(profile && profile->outfitProfile.skinEquip == slot->rawOutfit.CharacterType);
}

// Counts one finished video for the outfit. At a price of 3 with 2 views stored, this call stores
// 3 and unlocks it.
void OutfitPanel::CheckRewardOutfitComplete(const RawOutfit& row) {
    Tarnwick::PlayerProfiles* profile = panels::Profile();
    if (!profile) return;
    auto& outfits = profile->outfitProfile;
    const int count = outfits.GetRewardCount(row.CharacterType) + 1;
    outfits.SetRewardCount(row.CharacterType, count);
    // Read before GetSkin, so that a view beyond the price does not unlock the outfit a second
    // time.
    const bool owned =
        std::find(outfits.skinUnlocked.begin(), outfits.skinUnlocked.end(), row.CharacterType) != outfits.skinUnlocked.end();
    // The unlock grants experience and cups: once, when the price is first reached.
    if (count >= row.Price && !owned)
        if (Tarnwick::GameController* hub = panels::Hub()) hub->GetSkin(row.CharacterType);
    // Comes after the unlock, so the rows show the new count and lock state.
    RefreshOutfitSlots();
    if (UIMainManager* root = panels::Root())
        if (AdsBonusRewardPanel* adBreak = root->adsBonusRewardPanel.get()) adBreak->ResetShowInter();
}

void OutfitPanel::UpdateExpBar() {
    Tarnwick::GameController* hub = panels::Hub();
    PlayerLevel* level = hub ? hub->playerLevel.get() : nullptr;
    if (!level) return;
    // Two tweens running at once would pull the bar towards different values.
    expTween.Kill();
    // The casts avoid integer division: 30 of 120 gives 0.25. A requirement of 0 gives an empty
    // bar instead of a division by zero.
    const float fill = level->RequiredXP > 0 ? static_cast<float>(level->CurrentXP) / static_cast<float>(level->RequiredXP) : 0.0f;
    if (engine::Image* bar = Exp_fill.get()) {
        engine::Ref<engine::Image> ref(bar);
        // Starts from the bar's present fill, so an interrupted animation continues from where it
        // stands.
        expTween = engine::Tween::To<float>([ref] { return ref ? ref->fillAmount() : 0.0f; },
                                            [ref](float v) {
                                                if (ref) ref->SetFillAmount(v);
                                            },
                                            fill, 0.2f)
                       .SetEase(engine::Ease::OutQuad)
                       .SetTarget(this);
    }
    if (Exp_txt) Exp_txt->SetText(fmt::format("{}/{}", level->CurrentXP, level->RequiredXP));
    if (Level_txt) Level_txt->SetText(std::to_string(level->CurrentLevel));
}

void OutfitPanel::OnInAnimationStart() {
    // OnOutAnimationStart undoes this and the HUD cover; a change to one needs the same change in
    // the other.
    panels::ShopCamera(true);
    if (UIMainManager* root = panels::Root()) root->CoverHud(true);
    UpdateExpBar();
}

void OutfitPanel::OnOutAnimationStart() {
    panels::ShopCamera(false);
    // Leaves the screen to a level-up or death panel opened over this one.
    if (UIMainManager* root = panels::Root()) root->UncoverHud(true);
}

void OutfitPanel::OnDestroy() {
    // The tween targets this panel, so it is stopped before the panel goes.
    expTween.Kill();
    BaseUI::OnDestroy();
}
