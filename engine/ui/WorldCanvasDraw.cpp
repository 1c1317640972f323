/*
 * Turns the draw items of world-space canvases into coloured quads and projected texts for one
 * camera. An item that passes the visibility tests gets its four world corners, turned with its
 * root canvas if that faces the camera, and is dropped unless its centre lies beyond the near
 * plane. Texts and other graphics then part ways, each going to its own list in input order.
 */
#include "engine/ui/WorldCanvasDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SpriteTints.h"
#include "engine/ui/Text.h"

namespace engine {

void CollectWorldCanvases(const std::vector<UiDrawItem>& items, const Camera& camera, int screenHeight,
                          const SpriteTints* tints, std::vector<WorldUiQuad>& quads, std::vector<WorldText>& texts) {
    const Transform* eye = camera.transform();
    const Vector3 eyePos = eye->position(), forward = eye->forward();
    for (const UiDrawItem& item : items) {
        Graphic* g = item.graphic.get();
        Canvas* canvas = item.canvas.get();
        if (!g || !canvas || !g->isActiveAndEnabled() || item.alpha <= 0.001f) continue;
        Canvas* root = canvas->rootCanvas();
        if (root->renderMode() != RenderMode::WorldSpace) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt) continue;
        std::array<Vector3, 4> w;
        rt->GetWorldCorners(w);
        const Vector3 pivot = root->transform()->position();
        if (root->facesCamera()) {
            // Undoes the root canvas's own rotation, then applies the camera's. Applied to offsets
            // from the root's position, it moves all graphics of one canvas as a rigid whole.
            const Quaternion turn = eye->rotation() * Quaternion::Inverse(root->transform()->rotation());
            for (Vector3& p : w) p = pivot + turn * (p - pivot);
        }
        const Vector3 centre = (w[0] + w[2]) * 0.5f;
        // Depth is measured along the view direction and at the centre only, so a graphic crossing
        // the near plane is kept or dropped whole.
        if (Vector3::Dot(centre - eyePos, forward) <= camera.nearClipPlane()) continue;

        if (auto* text = dynamic_cast<Text*>(g)) {
            if (text->text().empty()) continue;
            // The font's height in world units, over the height the view covers at that distance.
            const float unit = (w[1] - w[0]).magnitude() / std::max(rt->rect().height, 1e-4f);
            const float distance = Vector3::Dot(centre - eyePos, forward);
            const float viewHeight = camera.orthographic()
                                         ? camera.orthographicSize() * 2.0f
                                         : 2.0f * distance * std::tan(camera.fieldOfView() * 0.5f * Mathf::Deg2Rad);
            // With font size 20, unit 0.01 and a view 4 units high, the text covers 0.2 / 4 = 0.05
            // of the view, which is 40 on a screen 800 high.
            const float size = static_cast<float>(text->fontSize()) * unit / viewHeight * static_cast<float>(screenHeight);
            if (size < 4.0f) continue;
            const Vector3 s = camera.WorldToScreenPoint(centre);
            Color c = text->color();
            c.a *= item.alpha;
            texts.push_back({Vector2(s.x, static_cast<float>(screenHeight) - s.y), text->text(), c, size});
            continue;
        }
        Color color = g->color();
        if (auto* image = dynamic_cast<Image*>(g)) {
            if (tints) color = tints->DrawColor(image->sprite(), image->color());
            if (image->type() == Image::Type::Filled && image->fillMethod() == Image::FillMethod::Horizontal) {
                const float f = std::clamp(image->fillAmount(), 0.0f, 1.0f);
                if (f <= 0) continue;
                if (image->fillOrigin() == 1) {
                    // Origin 1 holds the right edge and pulls the left corners in: at f = 0.25 the
                    // right quarter remains. The other branch mirrors this from the left edge.
                    w[0] = w[3] + (w[0] - w[3]) * f;
                    w[1] = w[2] + (w[1] - w[2]) * f;
                } else {
                    w[3] = w[0] + (w[3] - w[0]) * f;
                    w[2] = w[1] + (w[2] - w[1]) * f;
                }
            }
        }
        color.a *= item.alpha;
        quads.push_back({w, color});
    }
}

}  // namespace engine
