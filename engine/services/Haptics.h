#pragma once
// The haptics service. A desktop has no vibration motor: each request is kept (for tests and the
// debug log) and handed to the platform's rumble hook when one is set.
#include <functional>
#include <vector>

namespace engine {

struct HapticRequest {
    float intensity = 0;  // 0..1
    float sharpness = 0;  // 0..1
    float duration = 0;   // seconds
    int fallback = 0;     // pattern for devices without fine haptics
    bool rumbleAllControllers = false;
    float rumbleIntensity = 1;
};

class Haptics {
public:
    static void PlayContinuous(const HapticRequest& request);
    static const std::vector<HapticRequest>& played();
    // The window build rumbles game controllers through this.
    static void SetRumbleHook(std::function<void(const HapticRequest&)> hook);
    static void Reset();
};

}  // namespace engine
