#pragma once
// The first-run choice between the boy's and the girl's outfit, shown with the story popup
// until a choice is made.
#include <array>

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "game/core/Event/SelectPlayerEvent.h"
#include "game/ui/OutfitPanel/SelectAvaBtn.h"
#include "packages/ui/BaseUI.h"

class SelectSkinPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Button> btnSelectMen;
    engine::Ref<engine::Button> btnSelectWomen;
    std::array<SelectAvaBtn, 2> Avatar;
    SelectPlayerEvent selectPlayerEvent;

    virtual void SetInfo();
    void ClickSelectMen() { Choose(false); }
    void ClickSelectWomen() { Choose(true); }
    void ChooseAva(bool isMen);
    void Open() { Show(); }
    void Close();

private:
    engine::Routine ShowWhenFirstRun();
    void Choose(bool girl);
};
