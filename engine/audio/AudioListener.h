#pragma once
#include "engine/core/Component.h"

namespace engine {

// The ears: spatial sources are heard from the first enabled listener's position and facing.
class AudioListener : public Component {
public:
    ~AudioListener() override;
    void OnEnable() override;
    void OnDisable() override;

    // Master volume 0..1 and pause of all sound, kept per application.
    static float volume();
    static void SetVolume(float v);
    static bool pause();
    static void SetPause(bool paused);
};

}  // namespace engine
