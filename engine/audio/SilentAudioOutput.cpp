#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
// The loudest sample so far, as a maximum in each of several lanes: the same value as comparing
// one sample after another (std::max keeps the running value over a NaN in either order).
float PeakOf(const float* p, int count, float peak) {
    constexpr int kLanes = 8;
    float lane[kLanes];
    std::fill(lane, lane + kLanes, peak);
    int i = 0;
    for (; i + kLanes <= count; i += kLanes)
        for (int k = 0; k < kLanes; ++k) lane[k] = std::max(lane[k], std::fabs(p[i + k]));
    for (; i < count; ++i) lane[0] = std::max(lane[0], std::fabs(p[i]));
    for (float m : lane) peak = std::max(peak, m);
    return peak;
}
}  // namespace

void SilentAudioOutput::Pump(AudioSystem& mixer, double seconds) {
    constexpr int kChunk = 1024;
    owed_ += std::max(seconds, 0.0) * sampleRate();
    auto frames = static_cast<std::int64_t>(owed_);
    owed_ -= static_cast<double>(frames);
    buffer_.resize(kChunk * 2);
    lastPeak_ = 0.0f;
    while (frames > 0) {
        const int n = static_cast<int>(std::min<std::int64_t>(frames, kChunk));
        mixer.Mix(buffer_.data(), n);
        lastPeak_ = PeakOf(buffer_.data(), n * 2, lastPeak_);
        frames -= n;
        framesMixed_ += n;
    }
}

}  // namespace engine
