#pragma once

namespace engine {

class AudioSystem;

// Where mixed sound goes. Once a frame, on the main thread, the audio system hands it the
// frame's real time; the output pulls as many frames as it needs with AudioSystem::Mix
// (interleaved stereo floats at sampleRate()).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int sampleRate() const { return 44100; }
    virtual void Pump(AudioSystem& mixer, double seconds) = 0;
};

}  // namespace engine
