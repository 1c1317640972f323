#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

// The largest size among count samples and start, passing over NaNs as std::max does with the
// running value first. That answer is the same in any order, so it runs four lanes at a time
// (a lane keeps its value unless the sample's size is greater, as MAXPS with the sample first).
inline float PeakAbs(const float* p, std::ptrdiff_t count, float start) {
    std::ptrdiff_t i = 0;
#if defined(__SSE2__)
    if (count >= 4) {
        __m128 lanes = _mm_set1_ps(start);
        const __m128 magnitude = _mm_castsi128_ps(_mm_set1_epi32(0x7fffffff));
        for (; i + 4 <= count; i += 4) lanes = _mm_max_ps(_mm_and_ps(_mm_loadu_ps(p + i), magnitude), lanes);
        alignas(16) float lane[4];
        _mm_store_ps(lane, lanes);
        for (float m : lane) start = std::max(start, m);
    }
#endif
    for (; i < count; ++i) start = std::max(start, std::fabs(p[i]));
    return start;
}

}  // namespace engine
