#pragma once
// The campfire marker: an icon over the campfire while it is on screen, an arrow on the screen's
// edge pointing at it (the icon beside it) while it is off screen. Works in screen pixels: its
// canvas is a root canvas of its own at scale 1.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "packages/ui/BaseUI.h"

class ObjectiveIndicatorPanel : public Ostrel::UI::BaseUI {
public:
    engine::Ref<engine::Transform> campfire;
    engine::Ref<engine::Image> indicator;
    engine::Ref<engine::Image> campfireIcon;
    float distanceBetweenIconAndIndicator = 30;
    engine::Ref<engine::Camera> screenCamera;
    engine::Vector3 screenPos, pointingDirection, calculateScreen, viewportPos, edgePos;
    engine::Vector2 tempDir;
    float angle = 0, slopeX = 0, slopeY = 0, temp = 0;
    bool targetIsOnScreen = false;
    bool arrowIsOn = false;

    static constexpr float kEdgeInset = 30;

    virtual void OpenIndicator();
    void CloseIndicator() { Hide(); }
    void Update() override;
    // One placement against the camera (the frame's step, callable with any camera).
    void Place(const engine::Camera& camera);
};
