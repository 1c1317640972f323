/*
 * Keeps enabled cameras in RenderRegistry and converts points between world, viewport and screen
 * space. Viewport coordinates run from 0 to 1 across the camera's pixel rectangle, and every
 * screen conversion goes through them. In both spaces z is the distance along the camera's forward
 * axis in world units, not a projected depth, which is what lets a converted point be turned back
 * into a world position.
 */
#include "engine/render/Camera.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Screen.h"

namespace engine {

Camera::~Camera() { RenderRegistry::Remove<Camera>(this); }
void Camera::OnEnable() {
    RenderWorld::Current();  // its Render hook must exist before render hooks start asking for the screen
    RenderRegistry::Add<Camera>(this);
}
void Camera::OnDisable() { RenderRegistry::Remove<Camera>(this); }

Camera* Camera::main() {
    Camera* best = nullptr;
    // The strict comparison keeps the earlier camera in registry order when depths tie; with no
    // tagged camera the result is null.
    for (Camera* c : RenderRegistry::cameras())
        if (c->CompareTag("MainCamera") && (!best || c->depth() > best->depth())) best = c;
    return best;
}

const std::vector<Camera*>& Camera::allCameras() { return RenderRegistry::cameras(); }

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}
int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
    if (aspectOverride_ > 0.0f) return aspectOverride_;
    // Without an override the ratio follows the current screen size, and a zero-height rectangle
    // gives 1 instead of a division by zero.
    const Rect r = pixelRect();
    return r.height > 0.0f ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (orthographic_) {
        // The orthographic size is half the view's height: size 5 at aspect 2 spans -10 to 10
        // across and -5 to 5 up.
        const float h = orthographicSize_, w = h * aspect();
        return Matrix4x4::Ortho(-w, w, -h, h, near_, far_);
    }
    return Matrix4x4::Perspective(fieldOfView_, aspect(), near_, far_);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    const Transform* t = transform();
    // Unit scale keeps the object's own scale out of the view.
    return Matrix4x4::WorldToCameraMatrix(Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one()));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Transform* t = transform();
    const Vector3 local = Quaternion::Inverse(t->rotation()) * (p - t->position());
    // Local space looks along +z while the projection expects -z ahead, hence the flipped sign.
    const Vector4 clip = projectionMatrix() * Vector4(local.x, local.y, -local.z, 1.0f);
    // In perspective, a point level with the camera has no projection, so it maps to the viewport
    // centre.
    if (clip.w == 0.0f) return {0.5f, 0.5f, local.z};
    return {(clip.x / clip.w + 1.0f) * 0.5f, (clip.y / clip.w + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    const Rect r = pixelRect();
    return {r.width != 0.0f ? (s.x - r.x) / r.width : 0.0f, r.height != 0.0f ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& p) const { return ViewportToScreenPoint(WorldToViewportPoint(p)); }

// Undoes the projection at depth v.z. With a 90 degree field of view and aspect 1, (1, 0.5, 10)
// gives nx 1, ny 0 and so (10, 0, 10).
Vector3 Camera::ViewportToCameraLocal(const Vector3& v) const {
    const float nx = v.x * 2.0f - 1.0f, ny = v.y * 2.0f - 1.0f;
    if (orthographic_) return {nx * orthographicSize_ * aspect(), ny * orthographicSize_, v.z};
    const float tanHalf = std::tan(fieldOfView_ * 0.5f * Mathf::Deg2Rad);
    return {nx * tanHalf * aspect() * v.z, ny * tanHalf * v.z, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    const Transform* t = transform();
    return t->position() + t->rotation() * ViewportToCameraLocal(v);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const { return ViewportToWorldPoint(ScreenToViewportPoint(s)); }

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    const Transform* t = transform();
    // The ray starts on the near plane, not at the camera; orthographic rays all run parallel to
    // forward.
    const Vector3 onNear = ViewportToCameraLocal({v.x, v.y, near_});
    Vector3 dir = orthographic_ ? Vector3::forward() : ViewportToCameraLocal({v.x, v.y, 1.0f});
    return Ray(t->position() + t->rotation() * onNear, t->rotation() * dir);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const { return ViewportPointToRay(ScreenToViewportPoint(s)); }

}  // namespace engine
