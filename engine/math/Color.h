/*
 * Defines a float colour for arithmetic, a byte colour for compact storage, and conversions
 * between them and text. Color's operators never clamp, so results may leave 0..1; limits apply on
 * conversion to Color32 or in HSVToRGB without hdr. Going to bytes rounds, so a round trip can
 * alter a colour slightly.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace engine {

// Linear RGBA, components nominally 0..1 (HDR values above 1 are allowed).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is fully transparent, whereas the constructor taking three channels makes an
    // opaque one.
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's softer yellow, not pure (1, 1, 0).
    static constexpr Color yellow() { return {1.0f, 0.921568632f, 0.0156862754f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // Throws std::out_of_range outside 0..3.
    float& operator[](int index);
    // Returns a copy; it throws for a bad index just like the writable overload.
    float operator[](int index) const;

    // The weights add up to 1, so a grey keeps its value: (0.5, 0.5, 0.5) gives 0.5. Alpha is
    // ignored.
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Leaves alpha out; RGBToHSV takes this as the value v.
    constexpr float maxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    std::string ToString() const;

    // Extrapolates when t is outside 0..1: a channel going from 0 to 1 reaches 1.5 at t = 1.5.
    // Alpha is blended like the others.
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // H, S, V in 0..1.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    // hdr = false clamps the result to 0..1. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);

    // Alpha takes part too: adding two opaque colours gives an alpha of 2.
    constexpr Color& operator+=(const Color& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }
    constexpr Color& operator-=(const Color& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }
    // Scales alpha along with the rest, so halving an opaque colour also makes it half
    // transparent. To dim only the light, restore alpha afterwards.
    constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Component-wise tint.
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
constexpr Color operator*(float s, const Color& x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
// No check for zero: a zero divisor gives infinities or NaN under IEEE arithmetic.
constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
// Approximate, like the vectors.
constexpr bool operator==(const Color& x, const Color& y) {
    // Delegates to Vector4's ==, so both types agree on which values count as equal.
    return Vector4(x.r, x.g, x.b, x.a) == Vector4(y.r, y.g, y.b, y.a);
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

// 8 bits per channel.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    // A default Color32 is transparent black, matching Color.
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels clamped to 0..1, then rounded to the nearest step.
    explicit Color32(const Color& c);
    // Implicit, while the conversion from Color is explicit because that one clamps and rounds.
    // Byte 51 becomes 0.2 and 255 becomes 1.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Only t is limited here; each channel then drops its fraction instead of rounding.
    static Color32 Lerp(const Color32& x, const Color32& y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color32 LerpUnclamped(const Color32& x, const Color32& y, float t);
    std::string ToString() const;
};

// Exact, unlike the comparison of two Color values.
constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(const Color32& x, const Color32& y) { return !(x == y); }

struct ColorUtility {
    // "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (alpha defaults to opaque) or a colour name, case-insensitive.
    // Returns false and leaves color untouched for anything else.
    static bool TryParseHtmlString(std::string_view htmlString, Color& color);
    // Upper-case hex without '#'.
    static std::string ToHtmlStringRGB(const Color& color);
    // Alpha forms the last two digits, so opaque red gives FF0000FF. Put a '#' in front before
    // passing the result to TryParseHtmlString, which otherwise looks it up as a colour name.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
