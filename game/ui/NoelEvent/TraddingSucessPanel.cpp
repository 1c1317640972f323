/*
 * Binds the close button once and shows the popup with whatever sprite SetUp is given.
 */
#include "game/ui/NoelEvent/TraddingSucessPanel.h"

void TraddingSucessPanel::SetInfor() {
    // Without a button bound_ stays false, so a later call can still bind it.
    if (bound_ || !Close) return;
    engine::Ref<TraddingSucessPanel> self(this);
    Close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    bound_ = true;
}

void TraddingSucessPanel::SetUp(const Sprite& sprite) {
    if (icon) icon->SetSprite(sprite);
    Show();
}
