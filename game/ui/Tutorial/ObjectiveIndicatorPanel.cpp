/*
 * Places the campfire marker frame by frame, as an icon over the campfire or as an arrow near the
 * screen's edge. OpenIndicator looks up the campfire and the camera through the game hub, and
 * Update hands the camera to Place, which does all the geometry. Place keeps its results in fields
 * and uses arrowIsOn to switch the images only when the campfire enters or leaves the view.
 */
#include "game/ui/Tutorial/ObjectiveIndicatorPanel.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Screen.h"
#include "game/core/Controllers/GameController.h"
#include "game/player/Camera/CameraController.h"
#include "game/world/Campfire/CampfireScript.h"

namespace {
bool Finite(const engine::Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
// Moving a UI element rebuilds its canvas: a still camera moves nothing.
void MoveTo(engine::Transform* t, const engine::Vector3& p) {
    if (t->position() != p) t->SetPosition(p);
}
void SetShown(const engine::Ref<engine::Image>& image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}
}  // namespace

// UIMainManager brings the panel back with a plain Show, so the references found here have to
// last. A lookup that fails leaves the earlier one in place.
void ObjectiveIndicatorPanel::OpenIndicator() {
    Show();
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (!hub) return;
    if (CampfireScript* fire = hub->Campfire()) campfire = fire->transform();
    if (hub->CameraController_) screenCamera = hub->CameraController_->MainCamera_;
}

void ObjectiveIndicatorPanel::Update() {
    // Without a camera or a campfire the frame is skipped.
    if (engine::Camera* camera = screenCamera.get()) Place(*camera);
}

void ObjectiveIndicatorPanel::Place(const engine::Camera& camera) {
    engine::Transform* fire = campfire.get();
    if (!fire) return;
    const engine::Vector3 world = fire->position();
    viewportPos = camera.WorldToViewportPoint(world);
    screenPos = camera.WorldToScreenPoint(world);
    // A projection that isn't finite leaves the marker where an earlier frame put it.
    if (!Finite(viewportPos) || !Finite(screenPos)) return;
    targetIsOnScreen = viewportPos.z > 0 && viewportPos.x > 0 && viewportPos.x < 1 && viewportPos.y > 0 && viewportPos.y < 1;

    if (targetIsOnScreen) {
        // True means the on-screen layout is in use, with the arrow image hidden.
        if (!arrowIsOn) {
            SetShown(campfireIcon, true);
            SetShown(indicator, false);
            arrowIsOn = true;
        }
        if (campfireIcon) MoveTo(campfireIcon->transform(), screenPos);
        return;
    }
    if (arrowIsOn) {
        SetShown(campfireIcon, true);
        SetShown(indicator, true);
        arrowIsOn = false;
    }
    engine::Vector3 s = screenPos;
    if (s.z < 0) s = s * -1.0f;
    const float width = static_cast<float>(engine::Screen::width()), height = static_cast<float>(engine::Screen::height());
    calculateScreen = engine::Vector3(static_cast<float>(engine::Screen::width() / 2),
                                      static_cast<float>(engine::Screen::height() / 2), 0);
    engine::Vector3 d = s - calculateScreen;
    d = d.magnitude() > 1e-5f ? d / d.magnitude() : engine::Vector3::zero();
    // Both parts are divisors below, so an exact zero is nudged off it.
    if (d.x == 0) d.x = 1e-4f;
    if (d.y == 0) d.y = 1e-4f;
    pointingDirection = d;
    // The distance along d to the side edge, then to the top or bottom one; the nearer wins. On
    // 1920x1080 with d = (0.8, 0.6, 0), 960 / 0.8 = 1200 and 540 / 0.6 = 900, so temp is 900 and
    // edgePos is (1680, 1080).
    slopeX = d.x > 0 ? (width - calculateScreen.x) / d.x : -calculateScreen.x / d.x;
    slopeY = d.y > 0 ? (height - calculateScreen.y) / d.y : -calculateScreen.y / d.y;
    temp = std::min(slopeX, slopeY);
    edgePos = calculateScreen + d * temp;
    engine::Transform* arrow = indicator ? indicator->transform() : nullptr;
    if (!arrow) return;
    MoveTo(arrow, edgePos - d * kEdgeInset);
    // The 90 suits an arrow drawn pointing down: a target below gives about -90 + 90 = 0, one to
    // the right about 90.
    angle = std::atan2(d.y, d.x) * engine::Mathf::Rad2Deg + 90;
    const engine::Quaternion turn = engine::Quaternion::Euler(0, 0, angle);
    if (arrow->rotation() != turn) arrow->SetRotation(turn);
    const float planar = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    tempDir = planar > 0 ? engine::Vector2(d.x / planar, d.y / planar) : engine::Vector2(0, 0);
    if (campfireIcon) {
        // The icon sits back from the arrow, against the pointing direction. It reuses the arrow's
        // local position, so both need the same parent space.
        const engine::Vector3 local = arrow->localPosition();
        const engine::Vector3 beside(local.x - distanceBetweenIconAndIndicator * tempDir.x,
                                     local.y - distanceBetweenIconAndIndicator * tempDir.y, local.z);
        if (campfireIcon->transform()->localPosition() != beside) campfireIcon->transform()->SetLocalPosition(beside);
    }
}
