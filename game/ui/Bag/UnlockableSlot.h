#pragma once
// A row of the bag's pet or vehicle tab: unlocked, a tap equips or takes it off; locked, a tap
// watches a rewarded video towards its price in views, and each view opens or advances the
// congratulation popup. The kind-specific parts (saved lists, hub operations) are the subclass's.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ScriptData/RarityType.h"
#include "game/core/ScriptData/UnlockType.h"

class CongratulationPanel;

class UnlockableSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Button> slotButton;
    engine::Ref<engine::Image> frameSlot;
    engine::Ref<engine::Text> txtCup;
    engine::Ref<engine::Text> txtAds;
    engine::Ref<engine::GameObject> iconLock;
    bool isUnlock = false;
    engine::Ref<engine::GameObject> imgFrameChoose;

    virtual void CheckUnlock();
    // Equipped first, then unlocked (second place), locked last.
    virtual void SetSibling();
    virtual void ToggleChooseFrame(bool on);
    void ClickButtonSlot(bool openCongratulation);
    void OnRewardComplete(bool openCongratulation);

    void OnEnable() override;

protected:
    virtual bool HasRow() const = 0;
    virtual bool Unlocked() const = 0;
    virtual bool Equipped() const = 0;
    virtual int Views() const = 0;
    virtual int Price() const = 0;
    virtual ::UnlockType Unlock() const = 0;
    virtual ::RarityType Rarity() const = 0;
    virtual int Cup() const = 0;
    virtual std::string Placement() const = 0;
    // Tap on an unlocked row.
    virtual void Toggle() = 0;
    // A completed view: counted through the bag, then the map's stand of that kind follows.
    virtual void CountView() = 0;
    virtual void OpenCongratulation(CongratulationPanel& panel, int views, int price) = 0;
    // The picture, the rarity frame and the cup texts that every row shows.
    void SetCommonInfo();
};
