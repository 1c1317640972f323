/*
 * Implements colour conversions: float to byte channels, RGB to and from HSV, and colours to and
 * from text. Text parsing and hex output both go through Color32, so they work in steps of 1/255
 * and cannot carry values above 1.
 */
#include "engine/math/Color.h"

#include <array>
#include <cstdio>
#include <stdexcept>

namespace engine {

float& Color::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Color index out of range");
    }
}

// The cast only lets both overloads share one switch; the value is read and returned as a copy.
float Color::operator[](int index) const { return const_cast<Color&>(*this)[index]; }

std::string Color::ToString() const {
    // Large enough even for four floats of the greatest magnitude, each about 44 characters in
    // this format.
    char buf[256];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                  static_cast<double>(b), static_cast<double>(a));
    return buf;
}

// Hue is the position on a six-part circle, chosen by the largest channel and offset by the other
// two. Example: (1, 0.5, 0) has delta 1, so hue is 0.5 / 6, about 0.083, with s = 1 and v = 1.
void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float max = rgb.maxColorComponent();
    const float min = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = max - min;
    v = max;
    // Black would otherwise divide by zero.
    s = max > 0.0f ? delta / max : 0.0f;
    // Greys have no hue; returning 0 also avoids dividing by a zero delta.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue;
    if (max == rgb.r) hue = (rgb.g - rgb.b) / delta;
    else if (max == rgb.g) hue = 2.0f + (rgb.b - rgb.r) / delta;
    else hue = 4.0f + (rgb.r - rgb.g) / delta;
    hue /= 6.0f;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    // With no saturation this grey is already the result.
    Color c{v, v, v, 1.0f};
    if (s > 0.0f) {
        // Hue wraps, so 1 is the same red as 0.
        const float h6 = Mathf::Repeat(h, 1.0f) * 6.0f;
        const int sector = Mathf::Clamp(static_cast<int>(std::floor(h6)), 0, 5);
        const float f = h6 - static_cast<float>(sector);
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        // Each sector holds one channel at v and one at p while the third ramps. Example: h =
        // 0.25, s = v = 1 gives h6 = 1.5, sector 1, f = 0.5, q = 0.5, so the colour is (0.5, 1,
        // 0).
        switch (sector) {
            case 0: c = {v, t, p, 1.0f}; break;
            case 1: c = {q, v, p, 1.0f}; break;
            case 2: c = {p, v, t, 1.0f}; break;
            case 3: c = {p, q, v, 1.0f}; break;
            case 4: c = {t, p, v, 1.0f}; break;
            default: c = {v, p, q, 1.0f}; break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

namespace {

// Clamping first keeps the cast in range; 0.25 becomes 63.75 and rounds to 64.
std::uint8_t ToByte(float f) { return static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(f) * 255.0f)); }

std::uint8_t LerpByte(std::uint8_t x, std::uint8_t y, float t) {
    const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
    // The clamp is needed because t may lie outside 0..1. The cast drops the fraction, unlike
    // ToByte: halfway from 0 to 255 is 127.
    return static_cast<std::uint8_t>(Mathf::Clamp(v, 0.0f, 255.0f));
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Handles ASCII letters only, independent of the locale.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view x, std::string_view y) {
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i)
        if (Lower(x[i]) != Lower(y[i])) return false;
    return true;
}

struct NamedColor {
    std::string_view name;
    // Packed as 0xRRGGBB; alpha is not stored.
    std::uint32_t rgb;
};

// The size must match the rows: too large leaves entries with empty names, too small does not
// compile. Note that "green" is the half-bright 0x008000, while "lime" equals Color::green().
constexpr std::array<NamedColor, 22> kNamedColors = {{
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},    {"blue", 0x0000FF},      {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},   {"silver", 0xC0C0C0},    {"grey", 0x808080},
    {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},     {"maroon", 0x800000},
    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},      {"teal", 0x008080},
    {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::LerpUnclamped(const Color32& x, const Color32& y, float t) {
    return {LerpByte(x.r, y.r, t), LerpByte(x.g, y.g, t), LerpByte(x.b, y.b, t), LerpByte(x.a, y.a, t)};
}

std::string Color32::ToString() const {
    char buf[64];
    std::snprintf(buf, sizeof buf, "RGBA(%u, %u, %u, %u)", static_cast<unsigned>(r), static_cast<unsigned>(g),
                  static_cast<unsigned>(b), static_cast<unsigned>(a));
    return buf;
}

bool ColorUtility::TryParseHtmlString(std::string_view s, Color& color) {
    if (s.empty()) return false;
    if (s[0] != '#') {
        for (const NamedColor& n : kNamedColors) {
            if (EqualsIgnoreCase(s, n.name)) {
                // The casts keep the low byte of each shift: orange, 0xFFA500, splits into 0xFF,
                // 0xA5 and 0x00.
                color = Color32(static_cast<std::uint8_t>(n.rgb >> 16), static_cast<std::uint8_t>(n.rgb >> 8),
                                static_cast<std::uint8_t>(n.rgb), 255);
                return true;
            }
        }
        return false;
    }
    const std::string_view hex = s.substr(1);
    const std::size_t len = hex.size();
    if (len != 3 && len != 4 && len != 6 && len != 8) return false;
    int digits[8] = {};
    // All digits are checked before color is written, so a bad digit late in the string changes
    // nothing.
    for (std::size_t i = 0; i < len; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    // Alpha stays 255 unless the string supplies a fourth channel.
    std::uint8_t ch[4] = {0, 0, 0, 255};
    if (len <= 4) {
        // Short form: each digit doubles (#F80 == #FF8800).
        for (std::size_t i = 0; i < len; ++i) ch[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else {
        // Two digits make a byte: "A5" is 10 * 16 + 5 = 165.
        for (std::size_t i = 0; i < len / 2; ++i) ch[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    color = Color32(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    // The conversion clamps, so an HDR channel of 2.0 prints as FF.
    const Color32 c(color);
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", static_cast<unsigned>(c.r), static_cast<unsigned>(c.g),
                  static_cast<unsigned>(c.b));
    return buf;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    const Color32 c(color);
    char buf[12];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", static_cast<unsigned>(c.r), static_cast<unsigned>(c.g),
                  static_cast<unsigned>(c.b), static_cast<unsigned>(c.a));
    return buf;
}

}  // namespace engine
