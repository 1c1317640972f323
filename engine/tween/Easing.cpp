/*
 * Maps a clamped time to an eased fraction by switching on the ease kind. Bounce, elastic and
 * flash kinds go through the local helpers, the others are computed inline. NaN parameters are
 * replaced by defaults before a helper sees them. In-out kinds with two branches join them at t =
 * 0.5, where both give 0.5.
 */
#include "engine/tween/Easing.h"

#include <algorithm>

#include "engine/math/Mathf.h"

namespace engine {

namespace {
constexpr float kPi = Mathf::PI;
constexpr float kHalfPi = Mathf::PI * 0.5f;

// Four parabolas of equal steepness, split at 1/d, 2/d and 2.5/d. The first rises from 0 to 1; the
// others dip to 0.75, 0.9375 and 0.984375 and touch 1 where they meet. For t = 0.5 the second
// applies: t becomes about -0.0455 and the result is 0.765625.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// Penner's elastic with amplitude a and period p.
float ElasticShift(float a, float p) {
    // The shift makes a * sin(s * 2 * pi / p) equal 1, so the wave meets the end value. An
    // amplitude between 0 and 1 would put 1 / a outside the domain of asin; a quarter period is
    // the shift for amplitude 1, to which the callers raise a.
    if (a < 1.0f) return p / 4.0f;
    return p / (2.0f * kPi) * std::asin(1.0f / a);
}
float InElastic(float t, float a, float p) {
    // The ends are returned exactly, because the decay factor is still 2^-10 at t = 0, not 0.
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    a = std::max(a, 1.0f);
    t -= 1.0f;
    return -(a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / p));
}
float OutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    a = std::max(a, 1.0f);
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}
float InOutElastic(float t, float a, float p) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    float s = ElasticShift(a, p);
    a = std::max(a, 1.0f);
    // Time now runs from -1 to 1: the negative half grows like InElastic, the other decays like
    // OutElastic, both at half height.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (a * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / p));
    return a * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) * 0.5f + 1.0f;
}

float Flash(float envelope, float t, float flashes, float period) {
    int n = std::max(1, static_cast<int>(std::lround(flashes)));
    float s = std::sin(kHalfPi * n * t);
    float w = s * s;  // 0 at even flash boundaries, 1 at odd ones
    float depth = 1.0f;
    float p = Mathf::Clamp(period, -1.0f, 1.0f);
    // Depth is how far a dip pulls the value towards 0. With period 0.5 and four flashes, the dip
    // at t = 0.5 has depth 0.75 and leaves a quarter of the envelope.
    if (p > 0.0f) depth = 1.0f - p * t;
    else if (p < 0.0f) depth = 1.0f + p * (1.0f - t);
    return envelope * (1.0f - depth * (1.0f - w));
}
}  // namespace

float Easing::Evaluate(Ease ease, float t, float a, float p) {
    // Caught before the clamp, since comparisons with NaN are false and cannot bring it into
    // range.
    if (std::isnan(t)) return 0.0f;
    t = Mathf::Clamp01(t);
    const bool hasA = !std::isnan(a);
    const bool hasP = !std::isnan(p);
    const float back = hasA ? a : 1.70158f;
    const float amp = hasA ? a : 1.0f;
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return -0.5f * (std::cos(kPi * t) - 1.0f);
        case Ease::InQuad: return t * t;
        case Ease::OutQuad: return -t * (t - 2.0f);
        case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: { float u = t - 1.0f; return u * u * u + 1.0f; }
        case Ease::InOutCubic: {
            if (t < 0.5f) return 4.0f * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u + 1.0f;
        }
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: { float u = t - 1.0f; return 1.0f - u * u * u * u; }
        case Ease::InOutQuart: {
            if (t < 0.5f) return 8.0f * t * t * t * t;
            float u = t - 1.0f;
            return 1.0f - 8.0f * u * u * u * u;
        }
        case Ease::InQuint: return t * t * t * t * t;
        case Ease::OutQuint: { float u = t - 1.0f; return u * u * u * u * u + 1.0f; }
        case Ease::InOutQuint: {
            if (t < 0.5f) return 16.0f * t * t * t * t * t;
            float u = 2.0f * t - 2.0f;
            return 0.5f * u * u * u * u * u + 1.0f;
        }
        // Without the check, t = 0 would give 2^-10 instead of 0.
        case Ease::InExpo: return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo: return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f) return 0.0f;
            if (t >= 1.0f) return 1.0f;
            if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
            return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
        // The clamp on t keeps the root's argument from going negative, here and in the other two
        // circular kinds.
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc: { float u = t - 1.0f; return std::sqrt(1.0f - u * u); }
        case Ease::InOutCirc: {
            if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
            float u = 2.0f * t - 2.0f;
            return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
        }
        case Ease::InElastic: return InElastic(t, amp, hasP ? p : 0.3f);
        case Ease::OutElastic: return OutElastic(t, amp, hasP ? p : 0.3f);
        case Ease::InOutElastic: return InOutElastic(t, amp, hasP ? p : 0.45f);
        // Negative while t is between 0 and back / (back + 1), about 0.63 for the default; this is
        // the pull back before the move.
        case Ease::InBack: return t * t * ((back + 1.0f) * t - back);
        case Ease::OutBack: { float u = t - 1.0f; return u * u * ((back + 1.0f) * u + back) + 1.0f; }
        case Ease::InOutBack: {
            float s = back * 1.525f;
            float u = t * 2.0f;
            if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
            u -= 2.0f;
            return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
        }
        // OutBounce run backwards in time and flipped in value, so the small bounces come first.
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * OutBounce(2.0f * t - 1.0f) + 0.5f;
        case Ease::Flash:
        case Ease::InFlash:
        case Ease::OutFlash:
        case Ease::InOutFlash: {
            float flashes = hasA ? a : 1.0f;
            float period = hasP ? p : 0.0f;
            // The envelope is a plain linear or quadratic ease; Flash then cuts the dips into it.
            float env = ease == Ease::Flash     ? t
                        : ease == Ease::InFlash  ? t * t
                        : ease == Ease::OutFlash ? -t * (t - 2.0f)
                                                 : (t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t);
            return Flash(env, t, flashes, period);
        }
    }
    return t;  // a number outside the list (bad data) eases linearly
}

}  // namespace engine
