/*
 * Works out the pixels per canvas unit from a fixed factor, the screen size or the dpi, and
 * remembers the last screen-size result with the inputs it came from.
 */
#include "engine/ui/CanvasScaler.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/math/Mathf.h"

namespace engine {

float CanvasScaler::ComputeScaleFactor(int w, int h, float dpi) const {
    float s = 1.0f;
    switch (uiScaleMode_) {
        case ScaleMode::ConstantPixelSize: s = scaleFactor_; break;
        case ScaleMode::ScaleWithScreenSize: {
            if (referenceResolution_.x <= 0.0f || referenceResolution_.y <= 0.0f) break;
            // Compares bits because a NaN never equals itself with == and would miss the cache
            // every time.
            const auto same = [](float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); };
            if (fit_.valid && fit_.w == w && fit_.h == h && same(fit_.refX, referenceResolution_.x) &&
                same(fit_.refY, referenceResolution_.y) && same(fit_.match, matchWidthOrHeight_)) {
                s = fit_.scale;
                break;
            }
            // Blend in log space, so that halving one side and doubling the other cancel out.
            const float logW = std::log2(static_cast<float>(w) / referenceResolution_.x);
            const float logH = std::log2(static_cast<float>(h) / referenceResolution_.y);
            // A 1600x600 screen against 800x600 gives logs 1 and 0; a match of 0.5 blends them to
            // 0.5, a scale of about 1.41.
            s = std::exp2(Mathf::Lerp(logW, logH, matchWidthOrHeight_));
            fit_ = {w, h, referenceResolution_.x, referenceResolution_.y, matchWidthOrHeight_, s, true};
            break;
        }
        case ScaleMode::ConstantPhysicalSize: s = physicalDpi_ > 0.0f ? dpi / physicalDpi_ : 1.0f; break;
    }
    // Zero, negative, infinite and NaN results, as from a screen of width 0, become 1.
    return s > 0.0f && std::isfinite(s) ? s : 1.0f;
}

}  // namespace engine
