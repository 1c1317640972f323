/*
 * Draws pseudo-random numbers from four 32-bit words of state and shapes them into ranges, points
 * and rotations. The shaped results all come from NextUInt, so the same seed and the same order of
 * calls repeat the same results. Adding or dropping one draw therefore shifts everything after it.
 */
#include "engine/core/Random.h"

#include <cmath>

namespace engine {

namespace {
// k must lie in 1..31, since shifting a 32-bit value by 32 is undefined.
std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
constexpr float kPi = 3.14159265358979f;
}  // namespace

void RandomGenerator::InitState(std::uint32_t seed) {
    // splitmix32 spreads the seed over the four words; the state is never all zero.
    std::uint32_t z = seed;
    for (auto& w : s_) {
        z += 0x9E3779B9u;
        std::uint32_t x = z;
        x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
        x = (x ^ (x >> 13)) * 0xC2B2AE35u;
        w = x ^ (x >> 16);
    }
    // From an all-zero state the xor and shift steps yield zeros for ever.
    if (!(s_[0] | s_[1] | s_[2] | s_[3])) s_[0] = 1;
}

std::uint32_t RandomGenerator::NextUInt() {
    // xoshiro128**
    const std::uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

float RandomGenerator::value() {
    // 24 bits over [0, 1] inclusive of both ends.
    return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF);
}

int RandomGenerator::Range(int minInclusive, int maxExclusive) {
    // Returns without a draw, so equal bounds leave the sequence where it was.
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive < maxExclusive) {
        // Widened because the full int range spans 4294967295, too much for an int.
        std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
        return static_cast<int>(minInclusive + std::int64_t(NextUInt() % span));
    }
    // Reversed bounds: a value in (max, min], as the engine does.
    std::uint64_t span = std::uint64_t(std::int64_t(minInclusive) - maxExclusive);
    // Range(5, 2) has span 3 and subtracts 0, 1 or 2, giving 5, 4 or 3.
    return static_cast<int>(minInclusive - std::int64_t(NextUInt() % span));
}

float RandomGenerator::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Vector2 RandomGenerator::insideUnitCircle() {
    // Area grows with the square of the radius, so the root spreads points evenly: 0.25 gives
    // radius 0.5, which encloses a quarter of the disc.
    float r = std::sqrt(value());
    float a = value() * 2 * kPi;
    return Vector2(r * std::cos(a), r * std::sin(a));
}

Vector3 RandomGenerator::onUnitSphere() {
    float z = Range(-1.0f, 1.0f);
    float a = value() * 2 * kPi;
    float r = std::sqrt(std::fmax(0.0f, 1 - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
}

// Volume grows with the cube of the radius, hence the cube root: 0.125 gives radius 0.5.
Vector3 RandomGenerator::insideUnitSphere() { return onUnitSphere() * std::cbrt(value()); }

Quaternion RandomGenerator::rotation() {
    // Uniform random rotation (Shoemake).
    float u1 = value(), u2 = value() * 2 * kPi, u3 = value() * 2 * kPi;
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

RandomGenerator& Random::Global() {
    static RandomGenerator g;
    return g;
}

}  // namespace engine
