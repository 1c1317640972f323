/*
 * Estimates the box of a text from its line count and longest line.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

namespace engine {

Bounds TextMesh::localBounds() const {
    std::size_t lines = 1, longest = 0, current = 0;
    for (char c : text_) {
        if (c == '\n') {
            ++lines;
            current = 0;
        } else {
            longest = std::max(longest, ++current);
        }
    }
    // Size 26 at character size 1 gives 26 / 13 * 0.1 = 0.2.
    const float scale = characterSize_ * (fontSize_ > 0 ? static_cast<float>(fontSize_) / 13.0f : 1.0f) * 0.1f;
    const float w = static_cast<float>(longest) * scale * 0.5f, h = static_cast<float>(lines) * scale * lineSpacing_;
    // UpperLeft is (0, 1), so the centre becomes (w / 2, -h / 2), right of and below the origin.
    const Vector3 centre((0.5f - TextAnchorX(anchor_)) * w, (0.5f - TextAnchorY(anchor_)) * h, 0.0f);
    return Bounds(centre, Vector3(w, h, 0.0f));
}

}  // namespace engine
