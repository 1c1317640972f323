/*
 * Declares a generator whose whole state is four words, and a static front that forwards to one
 * shared instance. A separate RandomGenerator keeps its sequence apart from draws made elsewhere,
 * while users of the static methods all advance the same one. The state can be copied out and put
 * back to replay a stretch of draws.
 */
#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Quaternion.h"

namespace engine {

// A seedable generator with the engine's ranges: an integer range excludes its maximum, a float
// range includes both ends.
class RandomGenerator {
public:
    // The default seed is a constant, so generators built without a seed produce identical
    // sequences.
    explicit RandomGenerator(std::uint32_t seed = 0x2545F491u) { InitState(seed); }
    void InitState(std::uint32_t seed);

    std::uint32_t NextUInt();
    float value();                     // [0, 1]
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    Quaternion rotation();

    struct State { std::uint32_t s0, s1, s2, s3; };
    State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
    // The words are stored unchanged, without InitState's guard against all zeros, so pass a value
    // obtained from state().
    void SetState(const State& st) { s_[0] = st.s0; s_[1] = st.s1; s_[2] = st.s2; s_[3] = st.s3; }

private:
    std::uint32_t s_[4];
};

// The one global generator.
class Random {
public:
    static RandomGenerator& Global();
    static void InitState(std::uint32_t seed) { Global().InitState(seed); }
    static float value() { return Global().value(); }
    static int Range(int minInclusive, int maxExclusive) { return Global().Range(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Global().Range(minInclusive, maxInclusive); }
    static Vector2 insideUnitCircle() { return Global().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return Global().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return Global().onUnitSphere(); }
    static Quaternion rotation() { return Global().rotation(); }
};

}  // namespace engine
