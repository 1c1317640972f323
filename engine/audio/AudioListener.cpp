/*
 * Ties a listener's registration with AudioSystem to its being enabled. Volume and pause are
 * stored in the system, not in a listener, so they outlast any one listener.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

AudioListener::~AudioListener() {
    if (auto* s = AudioSystem::Find()) s->Unregister(this);
}
void AudioListener::OnEnable() {
    if (auto* s = AudioSystem::Current()) s->Register(this);
}
void AudioListener::OnDisable() {
    if (auto* s = AudioSystem::Find()) s->Unregister(this);
}

float AudioListener::volume() {
    // Without a system, volume reads 1 and setting it does nothing.
    auto* s = AudioSystem::Current();
    return s ? s->masterVolume : 1.0f;
}
void AudioListener::SetVolume(float v) {
    if (auto* s = AudioSystem::Current()) s->masterVolume = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
bool AudioListener::pause() {
    auto* s = AudioSystem::Current();
    return s && s->paused;
}
void AudioListener::SetPause(bool paused) {
    if (auto* s = AudioSystem::Current()) s->paused = paused;
}

}  // namespace engine
