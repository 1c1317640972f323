#pragma once
// The inventory screen. Not built yet: a panel with the operations the UI root and the head-up display
// call, each empty. The scene leaves its reference empty until the panel is built.
#include "packages/ui/BaseUI.h"

namespace Tarnwick {
class InventorySlot;
}

class InventoryPanel : public Ostrel::UI::BaseUI {
public:
    virtual void SetInfo() {}
    virtual void Open() {}
    // Unmarks every slot but the one just tapped.
    virtual void UnSelectSlot(Tarnwick::InventorySlot* tapped) { (void)tapped; }
};
