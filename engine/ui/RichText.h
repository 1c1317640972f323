#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// A stretch of text drawn in one style. Each line after the first starts with a run, empty
// when the line is.
struct TextRun {
    std::string text;
    Color color;
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
    int line = 0;  // 0-based line the run is on
};

// Splits text with tags into runs: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>,
// <size=N%> (of the size around it), <b>, <i>, each closed by its </...> tag, and line breaks.
// A tag that is not one of these, or a closing tag with nothing open, stays as text; tags left
// open run to the end.
class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, const Color& color, float size, bool bold = false,
                                      bool italic = false);
    // Only line breaks; tags are text.
    static std::vector<TextRun> Plain(std::string_view text, const Color& color, float size, bool bold = false,
                                      bool italic = false);
    // The runs' text, lines joined by '\n'.
    static std::string Join(const std::vector<TextRun>& runs);
};

}  // namespace engine
