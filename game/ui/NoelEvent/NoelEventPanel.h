#pragma once
// The Christmas trading screen: the player's Christmas balls and eight offers, drawn afresh each
// time the event record arrives while the Christmas switch is on; a warning line blinks over the
// title when a trade is refused. Stays active while hidden, so it hears the draws. Keys 1 to 8
// trade the rows.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Event/ChangeNoelEvent.h"
#include "game/ui/InGamePanel/HudKeys.h"
#include "game/ui/NoelEvent/TradingNoelSlot.h"
#include "packages/ui/BaseUI.h"

class NoelEventPanel : public Ostrel::UI::BaseUI {
public:
    static constexpr int kSlots = 8;

    engine::Ref<engine::Button> Close;
    engine::Ref<engine::Text> Timer;
    engine::Ref<engine::Text> itemNumber;
    engine::Ref<engine::Image> IconDetail;
    std::array<engine::Ref<TradingNoelSlot>, kSlots> slots;
    engine::Ref<engine::Text> Warning_txt;
    engine::Ref<engine::GameObject> Title;
    engine::Tween _warningTween;

    virtual void SetInfor();
    void OnNoelEvent(ChangeNoelEvent& e);
    void UpdateNumber();
    virtual void ShowWarning(const std::string& text, int blinkCount, float blinkTime);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

private:
    HudKeys keys_;
    bool listening_ = false;
    bool bound_ = false;
};
