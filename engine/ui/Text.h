#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/LayoutChange.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

// A UI label. With supportRichText, tags in the text style runs of it (see RichText).
class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    // Copies into the text's own storage, which keeps its room: an unchanged text costs a compare.
    void SetText(std::string_view t) {
        if (t == text_) return;
        // A label that grows takes room for a line at once: the next longer message fits.
        if (t.size() > text_.capacity()) text_.reserve(std::max<std::size_t>(t.size(), 64));
        text_.assign(t);
        SizeChanged();
    }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s) { SetSizeValue(fontSize_, s < 0 ? 0 : s); }
    FontStyle fontStyle() const { return fontStyle_; }
    void SetFontStyle(FontStyle s) { SetSizeValue(fontStyle_, s); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { SetSizeValue(lineSpacing_, s); }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { SetSizeValue(richText_, on); }
    const std::string& font() const { return font_; }  // a name the desktop renderer resolves
    void SetFont(const std::string& v) { SetSizeValue(font_, v); }

    // What the renderer draws, with this text's colour, size and style as the base. Kept until
    // one of those changes, so drawing an unchanged text each frame parses nothing.
    const std::vector<TextRun>& GetRuns() const;
    // The text without tags.
    std::string GetPlainText() const;

    // From the measuring function when the desktop has set one, else an estimate of half the
    // font size per character and one font size per line.
    float preferredWidth() const override;
    float preferredHeight() const override;
    using Measurer = std::function<Vector2(const Text&)>;
    static void SetMeasurer(Measurer m);

private:
    // The text's size changed: laid out again only where a layout reads it.
    void SizeChanged();
    template <class T, class V>
    void SetSizeValue(T& field, const V& value) {
        if (field == value) return;
        field = value;
        SizeChanged();
    }
    Vector2 Measure() const;
    std::string text_;
    int fontSize_ = 14;
    FontStyle fontStyle_ = FontStyle::Normal;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    float lineSpacing_ = 1.0f;
    bool richText_ = true;
    std::string font_;
    // The last runs and what they were made from.
    struct RunsCache {
        bool valid = false;
        std::string text;
        Color color;
        int fontSize = 0;
        FontStyle fontStyle = FontStyle::Normal;
        bool richText = false;
        std::vector<TextRun> runs;
    };
    mutable RunsCache runs_;
};

}  // namespace engine
