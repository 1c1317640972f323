#pragma once
#include <functional>

namespace engine {

// Callbacks of outside services: posted from any thread or from the main thread, run on the
// main thread at the start of a later frame.
class MainThread {
public:
    static void Post(std::function<void()> fn);
    // Runs after `frames` more frames have started (1: the next frame).
    static void PostAfterFrames(int frames, std::function<void()> fn);
    // Runs once `seconds` of unscaled time have passed (keeps counting while the game is paused).
    static void PostAfterSeconds(double seconds, std::function<void()> fn);
    static std::size_t PendingCount();
    // Runs what is due; the Application calls it once per frame.
    static void Drain(double unscaledTime, long long frame);
    static void Clear();
};

}  // namespace engine
