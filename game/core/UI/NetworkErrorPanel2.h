#pragma once
// The no-internet overlay of the loading scene.
#include "engine/core/Component.h"

class NetworkErrorPanel2 : public engine::Component {
public:
    bool IsActive = false;

    void OnEnable() override { IsActive = true; }
    void OnDisable() override { IsActive = false; }

    void SetShow();
    void SetHide();
    // The overlay's button.
    void OnTap();
};
