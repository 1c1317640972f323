#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
Text::Measurer& TheMeasurer() {
    static Text::Measurer m;
    return m;
}
std::size_t CodePoints(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}
}  // namespace

void Text::SetMeasurer(Measurer m) {
    TheMeasurer() = std::move(m);
    if (auto* ui = UiSystem::Find()) ui->InvalidateAll();  // every text may measure differently now
}

const std::vector<TextRun>& Text::GetRuns() const {
    RunsCache& c = runs_;
    const Color col = color();
    if (c.valid && c.text == text_ && c.color == col && c.fontSize == fontSize_ && c.fontStyle == fontStyle_ &&
        c.richText == richText_)
        return c.runs;
    const bool bold = fontStyle_ == FontStyle::Bold || fontStyle_ == FontStyle::BoldAndItalic;
    const bool italic = fontStyle_ == FontStyle::Italic || fontStyle_ == FontStyle::BoldAndItalic;
    const auto size = static_cast<float>(fontSize_);
    c.runs = richText_ ? RichText::Parse(text_, col, size, bold, italic) : RichText::Plain(text_, col, size, bold, italic);
    c.text = text_;
    c.color = col;
    c.fontSize = fontSize_;
    c.fontStyle = fontStyle_;
    c.richText = richText_;
    c.valid = true;
    return c.runs;
}

// A text's size is read only by a fitter on its own object and by a layout group on its parent
// (a group above reads the parent's group, which is on the parent). With neither, a new text
// moves nothing, and its canvas keeps its layout.
void Text::SizeChanged() {
    const GameObject* go = gameObject();
    if (!go) return;
    const Transform* parent = transform()->parent();
    if (go->GetComponent<ContentSizeFitter>() || (parent && parent->gameObject()->GetComponent<LayoutGroup>()))
        MarkLayoutChanged(this);
}

std::string Text::GetPlainText() const { return RichText::Join(GetRuns()); }

Vector2 Text::Measure() const {
    if (const auto& m = TheMeasurer()) return m(*this);
    const auto& runs = GetRuns();
    float width = 0.0f, lineWidth = 0.0f, height = 0.0f, lineHeight = 0.0f, emptyHeight = 0.0f;
    int line = 0;
    auto endLine = [&] {
        width = std::max(width, lineWidth);
        const float h = lineHeight > 0.0f ? lineHeight : (emptyHeight > 0.0f ? emptyHeight : static_cast<float>(fontSize_));
        height += h * lineSpacing_;
        lineWidth = lineHeight = emptyHeight = 0.0f;
    };
    for (const TextRun& r : runs) {
        while (line < r.line) {
            endLine();
            ++line;
        }
        // An empty run only marks a line; its size counts when the line has no text.
        if (r.text.empty()) {
            emptyHeight = std::max(emptyHeight, r.size);
            continue;
        }
        lineWidth += static_cast<float>(CodePoints(r.text)) * r.size * 0.5f;
        lineHeight = std::max(lineHeight, r.size);
    }
    if (!runs.empty()) endLine();
    return {width, height};
}

float Text::preferredWidth() const { return Measure().x; }
float Text::preferredHeight() const { return Measure().y; }

}  // namespace engine
