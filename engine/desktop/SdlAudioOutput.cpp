/*
 * Opens an SDL device for 32-bit float stereo and feeds it by queueing instead of a callback. Pump
 * tops the queue up from the mixer, and does nothing if the constructor found no device.
 */
#include "engine/desktop/SdlAudioOutput.h"

#include <SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace engine {

SdlAudioOutput::SdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        EngineLog::Warningf("no sound: {}", SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!device_) {
        EngineLog::Warningf("no sound device: {}", SDL_GetError());
        // Undone here because the destructor quits the subsystem only when a device is open.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    rate_ = have.freq;
    // SDL opens devices paused, so playback has to be started.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_) {
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

void SdlAudioOutput::Pump(AudioSystem& mixer, double seconds) {
    if (!device_) return;
    // Keep about 80 ms queued: enough to ride out a slow frame, short enough to stay in sync.
    const int target = rate_ * 8 / 100;
    // A stereo float frame is 8 bytes. At 44100 Hz the target is 3528 frames, so with 3000 queued
    // another 528 are mixed.
    const int queued = static_cast<int>(SDL_GetQueuedAudioSize(device_) / (2 * sizeof(float)));
    int frames = target - queued;
    if (frames <= 0) return;
    buffer_.resize(static_cast<std::size_t>(frames) * 2);
    mixer.Mix(buffer_.data(), frames);
    SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(buffer_.size() * sizeof(float)));
    (void)seconds;
}

}  // namespace engine
