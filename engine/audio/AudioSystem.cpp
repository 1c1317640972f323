#include "engine/audio/AudioSystem.h"

#include <cmath>

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/PeakAbs.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem(Application& app) : app_(app), output_(std::make_unique<SilentAudioOutput>()) {
    hook_ = app_.AddHook(Phase::Render, [this] {
        if (output_) output_->Pump(*this, Time::unscaledDeltaTime());
    }, 500);
}

AudioSystem::~AudioSystem() { app_.RemoveHook(hook_); }

AudioSystem* AudioSystem::Current() {
    Application* app = Application::Current();
    return app ? &app->GetSubsystem<AudioSystem>() : nullptr;
}

AudioSystem* AudioSystem::Find() {
    Application* app = Application::Current();
    return app ? app->FindSubsystem<AudioSystem>() : nullptr;
}

void AudioSystem::SetOutput(std::unique_ptr<AudioOutput> output) { output_ = std::move(output); }

void AudioSystem::Register(AudioSource* s) {
    if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}
void AudioSystem::Unregister(AudioSource* s) { std::erase(sources_, s); }
void AudioSystem::Register(AudioListener* l) {
    if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}
void AudioSystem::Unregister(AudioListener* l) { std::erase(listeners_, l); }

void AudioSystem::Gains(const AudioSource& s, float& left, float& right) const {
    float g = s.mute() ? 0.0f : s.volume() * masterVolume;
    if (const auto& group = s.outputAudioMixerGroup()) g *= group->Gain();
    left = right = g;
    const float blend = s.spatialBlend();
    if (blend <= 0.0f || listeners_.empty() || g == 0.0f) return;
    const Transform* ear = listeners_.front()->transform();
    const Vector3 offset = s.transform()->position() - ear->position();
    const float distance = offset.magnitude();
    const float spatial = Mathf::Lerp(1.0f, s.Attenuation(distance), blend);
    // Sounds to one side fade on the other ear.
    const float pan = distance > 1e-4f ? Vector3::Dot(offset / distance, ear->right()) * blend : 0.0f;
    left = g * spatial * Mathf::Min(1.0f, 1.0f - pan);
    right = g * spatial * Mathf::Min(1.0f, 1.0f + pan);
}

void AudioSystem::Mix(float* out, int frames) {
    mixedPeak_ = -1.0f;
    if (!out || frames <= 0) return;
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    if (paused) return;
    const int rate = output_ ? output_->sampleRate() : kSampleRate;
    // Copy: sources do not change during a mix, but keep the loop safe anyway.
    auto sources = sourceCopy_.Take();
    sources->assign(sources_.begin(), sources_.end());
    for (AudioSource* s : *sources) {
        float l = 0.0f, r = 0.0f;
        Gains(*s, l, r);
        s->Render(out, frames, rate, l, r);
    }
    // Several loud sounds at once are bent smoothly towards full scale instead of clipping at
    // the device; below the knee the mix is left exactly as it is.
    constexpr float kKnee = 0.8f;
    float* const end = out + static_cast<std::ptrdiff_t>(frames) * 2;
    // A sample beyond the knee is there exactly when the peak is (neither counts a NaN); below,
    // the output is the mix, and its peak is known.
    const float peak = PeakAbs(out, end - out, 0.0f);
    if (!(peak > kKnee)) {
        mixedPeak_ = peak;
        return;
    }
    for (float* p = out; p != end; ++p) {
        const float a = std::fabs(*p);
        if (a > kKnee) *p = std::copysign(kKnee + (1.0f - kKnee) * std::tanh((a - kKnee) / (1.0f - kKnee)), *p);
    }
}

std::vector<AudioSystem::PlayingSound> AudioSystem::Playing() const {
    std::vector<PlayingSound> out;
    for (AudioSource* s : sources_) {
        if (!s->isPlaying()) continue;
        float l = 0.0f, r = 0.0f;
        Gains(*s, l, r);
        if (const auto* v = s->mainVoice()) out.push_back({s, v->clip->name(), false, std::max(l, r)});
        for (const auto& v : s->oneShots()) out.push_back({s, v.clip->name(), true, std::max(l, r) * v.scale});
    }
    return out;
}

}  // namespace engine
