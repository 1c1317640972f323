/*
 * Scalar math as static functions without state. Several build on each other: Repeat wraps a
 * value, DeltaAngle turns that into a signed shortest turn, and the angle versions of MoveTowards
 * and SmoothDamp use it to restate the target close to current before calling the plain versions.
 * Mixed argument types are cast to float and forwarded, and the float-to-int roundings end in
 * ToIntSaturated.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

// Scalar helpers. Angles are in degrees unless a name says radians.
struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive (denormal) float, as the engine defines it.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    // Comparisons with NaN are false, so a NaN in a yields b, while a NaN in b is returned. Max
    // behaves the same way.
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    // Empty lists give 0.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float r = *values.begin();
        // A NaN in first place sticks, because no later value compares below it; a NaN further on
        // is skipped.
        for (float v : values) r = v < r ? v : r;
        return r;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float r = *values.begin();
        for (float v : values) r = v > r ? v : r;
        return r;
    }
    static constexpr int Min(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int r = *values.begin();
        for (int v : values) r = v < r ? v : r;
        return r;
    }
    static constexpr int Max(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int r = *values.begin();
        for (int v : values) r = v > r ? v : r;
        return r;
    }

    // Other argument mixes (Clamp(x, 0, 1), doubles) work in float instead of being ambiguous.
    template <class... T>
    static constexpr bool kMixedArgs = (std::is_arithmetic_v<T> && ...) &&
                                       !(std::is_same_v<T, float> && ...) && !(std::is_same_v<T, int> && ...);
    // Min(1, 2.5) lands here with int and double. The casts make the inner call an exact match for
    // the float overload, so it cannot recurse. Ints beyond 2^24 may lose precision on the way.
    template <class A, class B>
        requires kMixedArgs<A, B>
    static constexpr float Min(A a, B b) { return Min(static_cast<float>(a), static_cast<float>(b)); }
    template <class A, class B>
        requires kMixedArgs<A, B>
    static constexpr float Max(A a, B b) { return Max(static_cast<float>(a), static_cast<float>(b)); }
    template <class A, class B, class C>
        requires kMixedArgs<A, B, C>
    static constexpr float Clamp(A value, B min, C max) {
        return Clamp(static_cast<float>(value), static_cast<float>(min), static_cast<float>(max));
    }

    // 1 for zero, like the engine.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    // min is tested first, so reversed bounds don't fail but give odd results: Clamp(5, 10, 0) is
    // 10 and Clamp(15, 10, 0) is 0. A NaN value passes through.
    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Takes the short way round: from 350 to 10 the delta is 20, so t = 0.5 gives 360. The result
    // is not wrapped back below 360.
    static float LerpAngle(float a, float b, float t) {
        float delta = Repeat(b - a, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return a + delta * Clamp01(t);
    }
    // 0 when a == b instead of a division by zero.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    // The first test prevents stepping past the target. A negative maxDelta fails it and moves
    // current away from target instead.
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    // Returns target as given once it is within reach, otherwise a value counted on from current:
    // 350 towards 10 gives 355 with maxDelta 5, but 10 with maxDelta 30.
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float delta = DeltaAngle(current, target);
        if (-maxDelta < delta && delta < maxDelta) return target;
        return MoveTowards(current, current + delta, maxDelta);
    }
    // The cubic 3t^2 - 2t^3 starts and ends with zero slope; t = 0.25 becomes 0.15625.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    // Critically damped spring; never overshoots the target. deltaTime and smoothTime 0 are safe.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float maxSpeed, float deltaTime) {
        // Moves the target to the nearest equivalent angle, so 350 towards 10 aims for 370. The
        // returned angle can therefore leave 0..360.
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }

    // Shortest difference, in [-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 10 to 350 Repeat gives 340, which becomes -20. A half turn stays +180.
        float delta = Repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    // Wraps t into [0, length]; length 0 gives 0 rather than NaN.
    static float Repeat(float t, float length) {
        if (length == 0.0f) return 0.0f;
        // floor rather than truncation makes negatives wrap upwards: -30 with length 360 gives
        // 330. Rounding can land on or just outside the ends, as when a tiny negative t yields 360
        // itself, hence the clamp and the closed range.
        return Clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // A triangle wave with period 2 * length: for length 3, t = 4 gives 3 - |4 - 3| = 2.
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        return length - Abs(t - length);
    }
    static bool Approximately(float a, float b) {
        // The tolerance is relative, one millionth of the larger magnitude. The Epsilon term lets
        // 0 match 0 under the strict comparison, but is so small that 1e-10 does not count as
        // equal to 0.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }

    // Rounding halves to even (0.5 -> 0, 1.5 -> 2, 2.5 -> 2).
    static float Round(float f) {
        double d = f;
        if (!std::isfinite(d)) return f;
        double r = std::floor(d + 0.5);
        // A difference of exactly 0.5 marks a tie that was rounded up. 2.5 gives 3, which is odd,
        // so it drops to 2; 1.5 gives 2 and stays. Working in double keeps the added 0.5 from
        // rounding floats just under a half up.
        if (r - d == 0.5 && std::fmod(r, 2.0) != 0.0) r -= 1.0;
        return static_cast<float>(r);
    }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Int conversions saturate to the int range; NaN gives 0.
    static int RoundToInt(float f) { return ToIntSaturated(Round(f)); }
    static int FloorToInt(float f) { return ToIntSaturated(std::floor(f)); }
    static int CeilToInt(float f) { return ToIntSaturated(std::ceil(f)); }

    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Exp(float f) { return std::exp(f); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float rad) { return std::sin(rad); }
    static float Cos(float rad) { return std::cos(rad); }
    static float Tan(float rad) { return std::tan(rad); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    // value & (value - 1) clears the lowest set bit: 8 & 7 is 0, while 6 & 5 leaves 4.
    static constexpr bool IsPowerOfTwo(int value) { return value > 0 && (value & (value - 1)) == 0; }
    // Values <= 0 give 0; results saturate at 2^30, the largest int power of two.
    static constexpr int NextPowerOfTwo(int value) {
        if (value <= 0) return 0;
        // Without this exit the doubling below would overflow int before reaching value.
        if (value > (1 << 30)) return 1 << 30;
        int p = 1;
        while (p < value) p <<= 1;
        return p;
    }
    // Ties go to the larger power.
    static constexpr int ClosestPowerOfTwo(int value) {
        if (value <= 0) return 0;
        int next = NextPowerOfTwo(value);
        int prev = next >> 1;
        // prev is 0 only for value 1, and next < value only when next has saturated. Otherwise the
        // nearer power wins: 5 gives 4, and 6 is a tie that gives 8.
        if (prev == 0 || next < value) return next;
        return (value - prev < next - value) ? prev : next;
    }

    // Deterministic 2D gradient noise, in [0, 1]; 0.5 on integer lattice points.
    static float PerlinNoise(float x, float y);

    // The sRGB curve: a straight segment near black, then a power. Negative input takes the
    // straight segment, so pow never sees a negative base.
    static float GammaToLinearSpace(float value) {
        if (value <= 0.04045f) return value / 12.92f;
        return std::pow((value + 0.055f) / 1.055f, 2.4f);
    }
    static float LinearToGammaSpace(float value) {
        if (value <= 0.0031308f) return value * 12.92f;
        return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
    }

private:
    static int ToIntSaturated(float f) {
        if (std::isnan(f)) return 0;
        // The largest int has no exact float, so the test is against 2^31. Casting an out-of-range
        // float to int is undefined behaviour, which is why both limits come before the cast.
        if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
        if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
        return static_cast<int>(f);
    }
};

}  // namespace engine
