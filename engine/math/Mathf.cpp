/*
 * Advances a damped spring by one step and samples 2D gradient noise. The spring keeps no memory
 * of its own: its velocity lives in the caller's variable and must be passed back on the next
 * step. The noise hashes the four corners of a lattice cell through a table built at compile time,
 * then blends the corner gradients with a smooth fade.
 */
#include "engine/math/Mathf.h"

#include <array>

namespace engine {

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The floor keeps omega finite: smoothTime 0 gives 2 / 0.0001 = 20000.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTo = target;

    // Capping the distance caps the speed. target moves along with it, so originalTo keeps the
    // real goal for the overshoot test below.
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;

    // Landing past the target snaps onto it and stops.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        currentVelocity = 0.0f;
    }
    return output;
}

namespace {

// A fixed shuffle of 0..255 (repeated twice to skip index wrapping), so noise is the same everywhere.
constexpr std::array<std::uint8_t, 512> MakePermutation() {
    std::array<std::uint8_t, 512> p{};
    std::array<int, 256> v{};
    for (int i = 0; i < 256; ++i) v[static_cast<std::size_t>(i)] = i;
    std::uint32_t state = 0x2545F491u;
    // Fisher-Yates shuffle. The shift drops the generator's low bits, which repeat with short
    // periods.
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        const int j = static_cast<int>((state >> 8) % static_cast<std::uint32_t>(i + 1));
        const int t = v[static_cast<std::size_t>(i)];
        v[static_cast<std::size_t>(i)] = v[static_cast<std::size_t>(j)];
        v[static_cast<std::size_t>(j)] = t;
    }
    // The largest lookup in PerlinNoise is 255 + 255 + 1 = 511, the last entry.
    for (std::size_t i = 0; i < 512; ++i) p[i] = static_cast<std::uint8_t>(v[i & 255]);
    return p;
}

constexpr std::array<std::uint8_t, 512> kPerm = MakePermutation();

// Slope and curvature are zero at 0 and 1, which hides the seams between cells.
double Fade(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

double Grad(int hash, double x, double y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

// Lattice cell index wrapped to 0..255 without overflowing on huge coordinates.
int Cell(double floored) {
    // fmod keeps the sign, so -1 stays -1 and needs the 256 added to become 255.
    double m = std::fmod(floored, 256.0);
    if (m < 0.0) m += 256.0;
    return static_cast<int>(m) & 255;
}

}  // namespace

float Mathf::PerlinNoise(float xf, float yf) {
    if (!std::isfinite(xf) || !std::isfinite(yf)) return 0.5f;
    const double fx = std::floor(static_cast<double>(xf));
    const double fy = std::floor(static_cast<double>(yf));
    const int xi = Cell(fx);
    const int yi = Cell(fy);
    const double x = xf - fx;
    const double y = yf - fy;
    const double u = Fade(x);
    const double v = Fade(y);

    auto at = [](int i) { return static_cast<int>(kPerm[static_cast<std::size_t>(i)]); };
    const int aa = at(at(xi) + yi);
    const int ab = at(at(xi) + yi + 1);
    const int ba = at(at(xi + 1) + yi);
    const int bb = at(at(xi + 1) + yi + 1);

    const double x1 = Grad(aa, x, y) + u * (Grad(ba, x - 1.0, y) - Grad(aa, x, y));
    const double x2 = Grad(ab, x, y - 1.0) + u * (Grad(bb, x - 1.0, y - 1.0) - Grad(ab, x, y - 1.0));
    const double n = x1 + v * (x2 - x1);  // roughly [-1, 1]
    return Clamp01(static_cast<float>(0.5 + 0.5 * n));
}

}  // namespace engine
