/*
 * Draws 3D texts and then the screen-space UI into ImGui's background draw list, in the order of
 * the UI system's list, so later items cover earlier ones. Init needs a current ImGui context; it
 * picks the font and gives Text a measurer. That measurer and DrawText share MeasureRuns, so
 * layout and drawing agree on sizes. UI coordinates have y up and ImGui's have y down, so each
 * position is flipped with the screen height on the way.
 */
#include "engine/desktop/UiRenderer.h"

#include <imgui.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {
constexpr float kFontBaseSize = 32.0f;
// The renderer's font, shared with the free functions here. It is null until Init has run, and
// they use ImGui's current font until then.
ImFont* g_font = nullptr;

ImU32 ToImColor(const Color& c, float alpha) {
    // Adding 0.5 rounds to the nearest step instead of down: 0.5 becomes 128. Clamping first keeps
    // bright colours from spilling into other channels.
    auto b = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(b(c.r), b(c.g), b(c.b), b(c.a * alpha));
}

// Screen-space quad of a rect transform, in ImGui coordinates (y down): bl, tl, tr, br.
bool ScreenQuad(RectTransform* rt, const Canvas* canvas, int sh, std::array<ImVec2, 4>& out) {
    if (!rt) return false;
    std::array<Vector3, 4> w;
    rt->GetWorldCorners(w);
    // Overlay canvases are projected with a null camera, the other modes with the canvas's own.
    const Camera* cam = canvas && canvas->renderMode() != RenderMode::ScreenSpaceOverlay ? canvas->worldCamera() : nullptr;
    for (int i = 0; i < 4; ++i) {
        Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, w[static_cast<std::size_t>(i)]);
        out[static_cast<std::size_t>(i)] = ImVec2(s.x, static_cast<float>(sh) - s.y);
    }
    return true;
}

ImVec2 Lerp(const ImVec2& a, const ImVec2& b, float t) { return ImVec2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t); }

void DrawImage(ImDrawList* dl, const Image& img, const std::array<ImVec2, 4>& q, ImU32 col) {
    // q: bl, tl, tr, br
    if (img.type() != Image::Type::Filled) {
        dl->AddQuadFilled(q[0], q[1], q[2], q[3], col);
        return;
    }
    float f = std::clamp(img.fillAmount(), 0.0f, 1.0f);
    if (f <= 0) return;
    switch (img.fillMethod()) {
        case Image::FillMethod::Horizontal: {
            // Origin 1 starts at the right edge. On a bar 100 wide, a fill of 0.25 covers 0 to 25
            // from the left or 75 to 100 from the right. Moving corners along the quad's own edges
            // keeps the fill right on a rotated image.
            bool fromRight = img.fillOrigin() == 1;
            ImVec2 bl = fromRight ? Lerp(q[3], q[0], f) : q[0], tl = fromRight ? Lerp(q[2], q[1], f) : q[1];
            ImVec2 tr = fromRight ? q[2] : Lerp(q[1], q[2], f), br = fromRight ? q[3] : Lerp(q[0], q[3], f);
            dl->AddQuadFilled(bl, tl, tr, br, col);
            break;
        }
        case Image::FillMethod::Vertical: {
            // The same with bottom and top: origin 1 holds the top edge and moves the bottom one.
            bool fromTop = img.fillOrigin() == 1;
            ImVec2 bl = fromTop ? Lerp(q[1], q[0], f) : q[0], br = fromTop ? Lerp(q[2], q[3], f) : q[3];
            ImVec2 tl = fromTop ? q[1] : Lerp(q[0], q[1], f), tr = fromTop ? q[2] : Lerp(q[3], q[2], f);
            dl->AddQuadFilled(bl, tl, tr, br, col);
            break;
        }
        default: {
            // Radial fills as a pie from the top, clockwise unless told otherwise.
            ImVec2 c = Lerp(q[0], q[2], 0.5f);
            // Separate radii make the pie an ellipse that fits a rect that is not square.
            float rx = std::fabs(q[2].x - q[0].x) * 0.5f, ry = std::fabs(q[0].y - q[2].y) * 0.5f;
            float span = img.fillMethod() == Image::FillMethod::Radial90    ? 1.5707963f
                         : img.fillMethod() == Image::FillMethod::Radial180 ? 3.1415926f
                                                                            : 6.2831853f;
            float dir = img.fillClockwise() ? 1.0f : -1.0f;
            // A full turn gets 48 segments and a half turn 24; small slices get at least 3.
            int segs = std::max(3, static_cast<int>(48 * f * span / 6.2831853f));
            dl->PathLineTo(c);
            for (int i = 0; i <= segs; ++i) {
                // With y down, minus a quarter turn points up and growing angles run clockwise on
                // screen, so dir only has to flip the sign.
                float a = -1.5707963f + dir * span * f * static_cast<float>(i) / static_cast<float>(segs);
                dl->PathLineTo(ImVec2(c.x + std::cos(a) * rx, c.y + std::sin(a) * ry));
            }
            dl->PathFillConvex(col);
            break;
        }
    }
}

// Gives the widest line and the total height, and fills one width per line. All lines share the
// height of the tallest run: size 20 on one line and 10 on the next give 23 each, 46 in total.
ImVec2 MeasureRuns(const std::vector<TextRun>& runs, std::vector<float>& lineWidths, float& lineHeight) {
    ImFont* font = g_font ? g_font : ImGui::GetFont();
    int lines = 0;
    for (const auto& r : runs) lines = std::max(lines, r.line + 1);
    // At least one entry, even without runs, and assign clears what an earlier text left in a
    // reused vector.
    lineWidths.assign(static_cast<std::size_t>(std::max(lines, 1)), 0.0f);
    lineHeight = 0;
    for (const auto& r : runs) {
        // The huge width limit and zero wrap width keep ImGui from breaking lines; the runs
        // already carry their line numbers.
        ImVec2 s = font->CalcTextSizeA(r.size, 1e9f, 0, r.text.c_str());
        lineWidths[static_cast<std::size_t>(r.line)] += s.x;
        lineHeight = std::max(lineHeight, r.size * 1.15f);
    }
    float w = 0;
    for (float lw : lineWidths) w = std::max(w, lw);
    return ImVec2(w, lineHeight * static_cast<float>(lineWidths.size()));
}

void DrawText(ImDrawList* dl, const Text& text, const std::array<ImVec2, 4>& q, float alpha) {
    const std::vector<TextRun>& runs = text.GetRuns();
    if (runs.empty()) return;
    // Reused from text to text and frame to frame (drawing runs on the main thread only).
    static std::vector<float> widths, cursor;
    float lineHeight = 0;
    ImVec2 size = MeasureRuns(runs, widths, lineHeight);
    // Taking the minimum and maximum of opposite corners keeps left below right on a mirrored
    // rect.
    float left = std::min(q[0].x, q[2].x), right = std::max(q[0].x, q[2].x);
    float top = std::min(q[1].y, q[0].y), bottom = std::max(q[1].y, q[0].y);
    float ax = TextAnchorX(text.alignment()), ay = TextAnchorY(text.alignment());
    // An ay of 1 puts the text at the top and 0 at the bottom. Text 40 high in a rect of 100
    // starts 30 down at 0.5. Text taller than the rect overflows it.
    float y0 = top + (bottom - top - size.y) * (1.0f - ay);
    ImFont* font = g_font ? g_font : ImGui::GetFont();
    cursor.assign(widths.size(), 0.0f);
    for (const auto& r : runs) {
        auto li = static_cast<std::size_t>(r.line);
        float x0 = left + (right - left - widths[li]) * ax;
        ImVec2 pos(x0 + cursor[li], y0 + lineHeight * static_cast<float>(r.line) + (lineHeight - r.size * 1.15f));
        dl->AddText(font, r.size, pos, ToImColor(r.color, alpha), r.text.c_str());
        // Bold is a second copy one pixel to the right; the extra pixel is not counted in the
        // line's width.
        if (r.bold) dl->AddText(font, r.size, ImVec2(pos.x + 1, pos.y), ToImColor(r.color, alpha), r.text.c_str());
        cursor[li] += font->CalcTextSizeA(r.size, 1e9f, 0, r.text.c_str()).x;
    }
}
// A sprite's caption, centred on its image and sized to fit it, with a dark edge for light icons.
void DrawCaption(ImDrawList* dl, const std::string& caption, const std::array<ImVec2, 4>& q, float alpha) {
    if (caption.empty()) return;
    ImFont* font = g_font ? g_font : ImGui::GetFont();
    const float w = std::fabs(q[2].x - q[0].x), h = std::fabs(q[0].y - q[2].y);
    if (w < 8 || h < 8) return;
    float size = std::min(h * 0.3f, 18.0f);
    const float natural = font->CalcTextSizeA(size, 1e9f, 0, caption.c_str()).x;
    // On an image 50 wide, a caption of size 18 that measures 94 is scaled by 47 / 94 to size 9.
    if (natural > w * 0.94f) size *= w * 0.94f / natural;
    const ImVec2 s = font->CalcTextSizeA(size, 1e9f, 0, caption.c_str());
    const ImVec2 c = Lerp(q[0], q[2], 0.5f);
    const ImVec2 pos(c.x - s.x * 0.5f, c.y - s.y * 0.5f);
    const ImU32 edge = ToImColor(Color(0, 0, 0, 0.85f), alpha);
    // The four shifted copies form the edge and have to be drawn before the white text that covers
    // them.
    for (const ImVec2 d : {ImVec2(-1, 0), ImVec2(1, 0), ImVec2(0, -1), ImVec2(0, 1)})
        dl->AddText(font, size, ImVec2(pos.x + d.x, pos.y + d.y), edge, caption.c_str());
    dl->AddText(font, size, pos, ToImColor(Color::white(), alpha), caption.c_str());
}
}  // namespace

void UiRenderer::Init() {
    ImGuiIO& io = ImGui::GetIO();
    const char* candidates[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    for (const char* path : candidates)
        if (std::filesystem::exists(path)) {
            font_ = io.Fonts->AddFontFromFileTTF(path, kFontBaseSize);
            break;
        }
    // Also reached when the file exists but the font could not be loaded.
    if (!font_) font_ = io.Fonts->AddFontDefault();
    g_font = font_;
    Text::SetMeasurer([](const Text& t) {
        // A local vector, so measuring does not touch the buffers DrawText reuses.
        std::vector<float> widths;
        float lh = 0;
        ImVec2 s = MeasureRuns(t.GetRuns(), widths, lh);
        return Vector2(s.x, s.y);
    });
}

void UiRenderer::Draw(int sw, int sh, const std::vector<WorldText>& worldTexts) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    for (const auto& t : worldTexts) {
        ImFont* font = font_ ? font_ : ImGui::GetFont();
        // Measured first because the stored screen point is the middle of the text, while AddText
        // takes its top left corner.
        ImVec2 s = font->CalcTextSizeA(t.size, 1e9f, 0, t.text.c_str());
        dl->AddText(font, t.size, ImVec2(t.screen.x - s.x * 0.5f, t.screen.y - s.y * 0.5f), ToImColor(t.color, 1), t.text.c_str());
    }
    UiSystem* ui = UiSystem::Current();
    if (!ui) return;
    for (const UiDrawItem& item : ui->drawList()) {
        Graphic* g = item.graphic.get();
        if (!g || !g->isActiveAndEnabled() || item.alpha <= 0.001f) continue;
        // World-space canvases are drawn by the 3D pass, with depth.
        if (const Canvas* c = item.canvas.get(); c && c->rootCanvas()->renderMode() == RenderMode::WorldSpace) continue;
        std::array<ImVec2, 4> q;
        if (!ScreenQuad(g->rectTransform(), item.canvas.get(), sh, q)) continue;
        Rect clip;
        bool clipped = ui->ClipRect(item, clip);
        // Flipping swaps the vertical bounds: on a screen 600 high, a clip from y 100 to 300
        // becomes 300 to 500. The last argument intersects it with the clip already in force.
        if (clipped)
            dl->PushClipRect(ImVec2(clip.xMin(), static_cast<float>(sh) - clip.yMax()),
                             ImVec2(clip.xMax(), static_cast<float>(sh) - clip.yMin()), true);
        if (auto* text = ComponentCast<Text>(g)) {
            DrawText(dl, *text, q, item.alpha);
        } else if (auto* img = ComponentCast<Image>(g)) {
            DrawImage(dl, *img, q, ToImColor(tints_.DrawColor(img->sprite(), img->color()), item.alpha));
            if (!img->sprite().empty()) DrawCaption(dl, tints_.CaptionOf(img->sprite()), q, item.alpha);
        } else {
            dl->AddQuadFilled(q[0], q[1], q[2], q[3], ToImColor(g->color(), item.alpha));
        }
        // Pairs with the push above; an early continue between the two would leave the clip on for
        // later items.
        if (clipped) dl->PopClipRect();
    }
    (void)sw;
}

}  // namespace engine
