#include "engine/audio/SilentAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"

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
        for (int i = 0; i < n * 2; ++i) lastPeak_ = std::max(lastPeak_, std::fabs(buffer_[static_cast<std::size_t>(i)]));
        frames -= n;
        framesMixed_ += n;
    }
}

}  // namespace engine
