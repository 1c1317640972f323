#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/PeakAbs.h"

namespace engine {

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
        // The mix's own peak when it has one (the peak so far is never negative).
        const float mixed = mixer.mixedPeak();
        lastPeak_ = mixed >= 0.0f ? std::max(lastPeak_, mixed) : PeakAbs(buffer_.data(), n * 2, lastPeak_);
        frames -= n;
        framesMixed_ += n;
    }
}

}  // namespace engine
