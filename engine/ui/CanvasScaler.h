#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// Makes a root canvas follow the screen size.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };

    ScaleMode uiScaleMode() const { return uiScaleMode_; }
    void SetUiScaleMode(ScaleMode v) { uiScaleMode_ = v; }
    float scaleFactor() const { return scaleFactor_; }  // ConstantPixelSize
    void SetScaleFactor(float v) { scaleFactor_ = v; }
    Vector2 referenceResolution() const { return referenceResolution_; }  // ScaleWithScreenSize
    void SetReferenceResolution(const Vector2& v) { referenceResolution_ = v; }
    float matchWidthOrHeight() const { return matchWidthOrHeight_; }  // 0 follows the width, 1 the height, between: both
    void SetMatchWidthOrHeight(float v) { matchWidthOrHeight_ = v; }
    float physicalDpi() const { return physicalDpi_; }  // ConstantPhysicalSize: one unit per pixel at this dpi
    void SetPhysicalDpi(float v) { physicalDpi_ = v; }

    // The scale for a screen of this size (pixels per canvas unit).
    float ComputeScaleFactor(int screenWidth, int screenHeight, float dpi) const;

private:
    ScaleMode uiScaleMode_ = ScaleMode::ConstantPixelSize;
    float scaleFactor_ = 1.0f;
    float matchWidthOrHeight_ = 0.0f;
    float physicalDpi_ = 96.0f;
    Vector2 referenceResolution_{800.0f, 600.0f};
    // The last screen-size answer and what it was worked out from: the root canvases ask
    // every frame, and the screen rarely changes.
    struct Fit {
        int w = 0, h = 0;
        float refX = 0.0f, refY = 0.0f, match = 0.0f, scale = 0.0f;
        bool valid = false;
    };
    mutable Fit fit_;
};

}  // namespace engine
