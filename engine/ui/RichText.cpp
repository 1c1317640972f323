/*
 * Turns a string into styled runs in one left-to-right pass, and joins runs back into a string.
 * Parse and Plain both feed one appender that merges neighbours of equal style and counts lines.
 * Parse keeps the open colours and sizes on stacks and bold and italic as depth counters, and
 * reads the style from them before each stretch of text. Nothing is rejected: what does not work
 * as a tag goes out as text in the style around it.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
struct Style {
    Color color;
    float size;
    bool bold;
    bool italic;
};

// Appends to the caller's vector, which must outlive it. Line numbers count from 0 for each
// instance, so one instance fills one vector.
class Runs {
public:
    explicit Runs(std::vector<TextRun>& out) : out_(out) {}
    void Add(std::string_view s, const Style& st) {
        if (s.empty()) return;
        if (!out_.empty()) {
            TextRun& last = out_.back();
            // Text never merges across lines. The empty run left by Break is filled by the next
            // text if the style matches; otherwise it stays as a marker and the text gets its own
            // run on that line.
            if (last.line == line_ && last.color == st.color && last.size == st.size && last.bold == st.bold &&
                last.italic == st.italic) {
                last.text.append(s);
                return;
            }
        }
        out_.push_back({std::string(s), st.color, st.size, st.bold, st.italic, line_});
    }
    // Starts the next line with an empty run, so that empty lines keep their place.
    void Break(const Style& st) {
        ++line_;
        out_.push_back({std::string(), st.color, st.size, st.bold, st.italic, line_});
    }

private:
    std::vector<TextRun>& out_;
    int line_ = 0;
};

std::string_view Unquote(std::string_view v) {
    // The size check keeps a lone quote from serving as both ends. Quotes that do not match stay
    // in the value.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

bool ParseNumber(std::string_view v, float& out) {
    if (v.empty()) return false;
    const char* end = v.data() + v.size();
    auto [ptr, ec] = std::from_chars(v.data(), end, out);
    // The parser stops at the first character it cannot use, so the end check refuses "12px";
    // isfinite refuses "inf" and "nan", which from_chars accepts.
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

void Text(std::string_view text, const Style& st, Runs& runs) {
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            runs.Add(text.substr(start, i - start), st);
            if (i < text.size()) runs.Break(st);
            start = i + 1;
        }
    }
}
}  // namespace

std::vector<TextRun> RichText::Plain(std::string_view text, const Color& color, float size, bool bold, bool italic) {
    std::vector<TextRun> out;
    Runs runs(out);
    Text(text, {color, size, bold, italic}, runs);
    return out;
}

std::vector<TextRun> RichText::Parse(std::string_view text, const Color& color, float size, bool bold, bool italic) {
    std::vector<TextRun> out;
    Runs runs(out);
    std::vector<Color> colors{color};
    std::vector<float> sizes{size};
    int bolds = 0, italics = 0;
    // The caller's colour and size sit at the bottom of the stacks and are never popped, so back()
    // is valid. Closing tags cannot switch off a bold or italic passed in by the caller.
    auto style = [&] { return Style{colors.back(), sizes.back(), bold || bolds > 0, italic || italics > 0}; };

    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            Text(text.substr(i), style(), runs);
            break;
        }
        Text(text.substr(i, lt - i), style(), runs);
        const std::size_t gt = text.find('>', lt + 1);
        if (gt == std::string_view::npos) {
            Text(text.substr(lt), style(), runs);
            break;
        }
        const std::string_view tag = text.substr(lt + 1, gt - lt - 1);
        bool known = true;
        if (tag == "b") {
            ++bolds;
        } else if (tag == "/b") {
            known = bolds > 0;
            if (known) --bolds;
        } else if (tag == "i") {
            ++italics;
        } else if (tag == "/i") {
            known = italics > 0;
            if (known) --italics;
        } else if (tag == "/color") {
            // Each closing tag ends the latest tag of its own kind only, so overlapping tags such
            // as <b><i></b></i> work.
            known = colors.size() > 1;
            if (known) colors.pop_back();
        } else if (tag == "/size") {
            known = sizes.size() > 1;
            if (known) sizes.pop_back();
        } else if (tag.starts_with("color=")) {
            Color c;
            known = ColorUtility::TryParseHtmlString(Unquote(tag.substr(6)), c);
            if (known) colors.push_back(c);
        } else if (tag.starts_with("size=")) {
            std::string_view v = Unquote(tag.substr(5));
            const bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            float n = 0.0f;
            known = ParseNumber(v, n) && n >= 0.0f;
            // A percentage applies to the innermost open size: with a base of 20, <size=50%> gives
            // 10 and a second one inside it gives 5.
            if (known) sizes.push_back(percent ? sizes.back() * n / 100.0f : n);
        } else {
            known = false;
        }
        if (!known) Text(text.substr(lt, gt - lt + 1), style(), runs);
        i = gt + 1;
    }
    return out;
}

std::string RichText::Join(const std::vector<TextRun>& runs) {
    std::string s;
    int line = 0;
    for (const TextRun& r : runs) {
        for (; line < r.line; ++line) s.push_back('\n');
        s += r.text;
    }
    return s;
}

}  // namespace engine
