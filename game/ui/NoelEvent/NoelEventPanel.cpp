/*
 * Runs the Christmas trading screen. SetInfor wires the rows, the close button and the number
 * keys, and the event listener held between OnEnable and OnDisable refills the rows from a new
 * draw. UpdateNumber then brings the ball count and the price colours up to date. The rows call
 * back into UpdateNumber and ShowWarning when a trade is tried, so both have to cope with missing
 * widgets.
 */
#include "game/ui/NoelEvent/NoelEventPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/KeyCode.h"
#include "engine/tween/Sequence.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/core/EventManager/EventManager.h"

// Can be called again: the slots are set up each time, but bound_ lets the listeners and keys be
// added only once, so one click never closes or trades twice.
void NoelEventPanel::SetInfor() {
    for (const auto& slot : slots)
        if (slot) slot->SetInfor();
    if (bound_) return;
    bound_ = true;
    // The callbacks hold a Ref and test it when they run, so they do not lean on a raw this
    // pointer.
    engine::Ref<NoelEventPanel> self(this);
    if (engine::Button* close = Close.get()) close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    for (int i = 0; i < kSlots; ++i) {
        engine::Ref<TradingNoelSlot> slot = slots[static_cast<std::size_t>(i)];
        // Counts up from Alpha1, so the digit codes must be consecutive: i = 7 gives the eighth
        // code and the label "Trade 8".
        const auto key = static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha1) + i);
        keys_.Bind(key, "Trade " + std::to_string(i + 1), [self, slot] {
            // The keys stay bound until OnDestroy, so the visibility test is what stops a key from
            // trading on a hidden screen.
            if (self && self->IsVisible() && slot) HudKeys::TapFirstShown({slot->TraddingBtn});
        });
    }
}

void NoelEventPanel::OnEnable() {
    // listening_ pairs each AddListener with one RemoveListener, whatever the number of enable or
    // disable calls.
    if (listening_) return;
    Ostrel::Core::EventManager::Instance().AddListener<ChangeNoelEvent>(this, &NoelEventPanel::OnNoelEvent);
    listening_ = true;
}

void NoelEventPanel::OnDisable() {
    if (!listening_) return;
    Ostrel::Core::EventManager::Instance().RemoveListener<ChangeNoelEvent>(this, &NoelEventPanel::OnNoelEvent);
    listening_ = false;
}

void NoelEventPanel::OnDestroy() {
    // The keys and the blink both refer to this panel, so they are released before the base class
    // tears it down.
    keys_.UnbindAll();
    _warningTween.Kill();
    BaseUI::OnDestroy();
}

// If the switch is off, or the hub or manager is missing, it returns before drawing and the rows
// keep their present offers.
void NoelEventPanel::OnNoelEvent(ChangeNoelEvent&) {
    // The hub's switch decides, not the record.
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!hub || !hub->isNoelEvent || !gm) return;
    // One entry per slot, by index; a null entry hides its row instead of leaving the old offer on
    // it.
    const auto offers = gm->data.tradingNoelData.GetRandomTradingSlots(
        [](int min, int maxExclusive) { return engine::Random::Range(min, maxExclusive); });
    for (int i = 0; i < kSlots; ++i) {
        TradingNoelSlot* slot = slots[static_cast<std::size_t>(i)].get();
        if (!slot) continue;
        if (const RawTradingNoel* offer = offers[static_cast<std::size_t>(i)])
            slot->SetInfor(*offer);
        else
            slot->ClearOffer();
    }
    // Must follow the loop, because each row's price colour depends on the price just stored in
    // it.
    UpdateNumber();
}

// Without a hub or an inventory the count reads 0. Each slot looks up the balls again for its own
// colour.
void NoelEventPanel::UpdateNumber() {
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    ::PlayerInventory* inventory = hub ? hub->PlayerInventory() : nullptr;
    if (itemNumber) itemNumber->SetText(std::to_string(inventory ? inventory->GetCount(GlobalItemID::Christmast_Ball) : 0));
    for (const auto& slot : slots)
        if (slot) slot->UpdateState();
}

void NoelEventPanel::ShowWarning(const std::string& text, int blinkCount, float blinkTime) {
    engine::Text* line = Warning_txt.get();
    if (!line) return;
    line->gameObject()->SetActive(true);
    if (engine::GameObject* title = Title.get()) title->SetActive(false);
    // Left running, the previous blink would reach its final callback and hide the line in the
    // middle of the new message.
    _warningTween.Kill();
    line->SetText(text);
    // Starts transparent, so that the first fade up to 1 can be seen.
    engine::Color c = line->color();
    c.a = 0;
    line->SetColor(c);
    engine::Ref<engine::Text> ref(line);
    auto fade = [ref, blinkTime](float to) {
        return engine::Tween::To<float>([ref] { return ref ? ref->color().a : 0.f; },
                                        [ref](float a) {
                                            if (!ref) return;
                                            engine::Color col = ref->color();
                                            col.a = a;
                                            ref->SetColor(col);
                                        },
                                        to, blinkTime);
    };
    engine::Sequence seq = engine::Sequence::Create();
    for (int i = 0; i < blinkCount; ++i) {
        seq.Append(fade(1.0f));
        seq.Append(fade(0.0f));
    }
    engine::Ref<NoelEventPanel> self(this);
    // Runs after the last fade and gives the title its place back.
    seq.AppendCallback([self] {
        if (!self) return;
        if (self->Warning_txt) self->Warning_txt->gameObject()->SetActive(false);
        if (self->Title) self->Title->SetActive(true);
    });
    seq.SetUpdate(true);
    // Kept so that the next warning or OnDestroy can kill it.
    _warningTween = seq;
}

// Puts the title back in case the screen was closed during a warning, and reads the balls again
// because the count may have changed while it was hidden.
void NoelEventPanel::OnInAnimationStart() {
    UIMainManager* root = UIMainManager::Instance();
    if (root) root->CoverHud(false);
    if (Warning_txt) Warning_txt->gameObject()->SetActive(false);
    if (Title) Title->SetActive(true);
    UpdateNumber();
}

void NoelEventPanel::OnOutAnimationStart() {
    UIMainManager* root = UIMainManager::Instance();
    // While a cutscene runs the HUD stays covered, and the quick bar is not checked either.
    if (!root || root->cutsceneIsRunning) return;
    root->UncoverHud(false);
    if (root->inGamePanel && root->inGamePanel->quickBarManager) root->inGamePanel->quickBarManager->CheckAllItemOnQuickBar();
}
