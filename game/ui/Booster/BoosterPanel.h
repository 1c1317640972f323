#pragma once
// The booster screen: the booster manager creates its rows under the holder at set-up. While it
// shows it takes the screen from the head-up display and gives it back when it hides.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "packages/ui/BaseUI.h"

class BoosterPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Transform> boosterSlotsHolder;
    engine::Ref<engine::Button> btnClose;

    virtual void SetInfo();
    // Whether the screen exists to be opened (its menu button shows only then).
    virtual bool HasScreen() const { return true; }
    virtual void OpenBoosterPanel() { Show(); }
    virtual void CloseBoosterPanel() { Hide(); }
    engine::Transform* GetSlotHolder() const { return boosterSlotsHolder.get(); }

    void OnInAnimationStart() override;
    void OnOutAnimationStart() override;

private:
    bool closeBound_ = false;
};
