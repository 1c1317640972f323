#pragma once
#include <string>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// Text placed in the world, on the object's XY plane.
class TextMesh : public Renderer {
public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& v) { text_ = v; }
    Color color() const { return color_; }
    void SetColor(const Color& v) { color_ = v; }
    int fontSize() const { return fontSize_; }  // 0: the font's own size
    void SetFontSize(int v) { fontSize_ = v; }
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float v) { characterSize_ = v; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float v) { lineSpacing_ = v; }
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor v) { anchor_ = v; }
    TextAlignment alignment() const { return alignment_; }
    void SetAlignment(TextAlignment v) { alignment_ = v; }
    bool richText() const { return richText_; }
    void SetRichText(bool v) { richText_ = v; }

    // Rough box: half a character size per glyph across, one per line down.
    Bounds localBounds() const override;

private:
    std::string text_;
    Color color_ = Color::white();
    int fontSize_ = 0;
    float characterSize_ = 1.0f;
    float lineSpacing_ = 1.0f;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    bool richText_ = true;
};

}  // namespace engine
