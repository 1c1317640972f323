#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

// A view into the world. It looks down its transform's +Z; screen points are pixels from the
// bottom left with z the distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // The enabled camera tagged "MainCamera" with the highest depth (the first of equals); or null.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void SetFieldOfView(float deg) { fieldOfView_ = Mathf::Clamp(deg, 1e-5f, 179.0f); }
    float nearClipPlane() const { return near_; }
    void SetNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void SetFarClipPlane(float d) { far_ = d; }
    float depth() const { return depth_; }
    void SetDepth(float d) { depth_ = d; }
    bool orthographic() const { return orthographic_; }
    void SetOrthographic(bool on) { orthographic_ = on; }
    float orthographicSize() const { return orthographicSize_; }  // half the view height
    void SetOrthographicSize(float s) { orthographicSize_ = s; }
    Color backgroundColor() const { return backgroundColor_; }
    void SetBackgroundColor(const Color& c) { backgroundColor_ = c; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }

    // Normalised viewport rectangle on the screen, (0, 0, 1, 1) by default.
    Rect rect() const { return rect_; }
    void SetRect(const Rect& r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    // Width over height of the pixel rectangle unless set; ResetAspect returns to that.
    float aspect() const;
    void SetAspect(float a) { aspectOverride_ = a; }
    void ResetAspect() { aspectOverride_ = 0.0f; }

    Matrix4x4 projectionMatrix() const;
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }

    Vector3 WorldToScreenPoint(const Vector3& p) const;
    Vector3 WorldToViewportPoint(const Vector3& p) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Starts on the near plane.
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const { return ScreenPointToRay(Vector3(screen.x, screen.y, 0.0f)); }
    Ray ViewportPointToRay(const Vector3& viewport) const;

private:
    // Camera-space point (x right, y up, z forward) for a viewport point at distance z.
    Vector3 ViewportToCameraLocal(const Vector3& viewport) const;

    float fieldOfView_ = 60.0f;
    float near_ = 0.3f;
    float far_ = 1000.0f;
    float depth_ = 0.0f;
    bool orthographic_ = false;
    float orthographicSize_ = 5.0f;
    float aspectOverride_ = 0.0f;
    Rect rect_{0, 0, 1, 1};
    Color backgroundColor_{0.19f, 0.3f, 0.47f, 1.0f};
    int cullingMask_ = -1;
};

}  // namespace engine
