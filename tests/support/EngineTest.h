#pragma once
// Headless fixture: a fresh Application per test, frames stepped with a fixed dt, logs captured.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace testsupport {

// Collects every log message while alive (the game's log and the engine's).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    bool Contains(engine::LogType type, std::string_view text) const;
    int Count(engine::LogType type) const;
    void Clear() { entries.clear(); }
    std::string All() const;

    std::vector<std::pair<engine::LogType, std::string>> entries;

private:
    engine::Debug::Sink previous_;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;
    // Objects go before the test's own members, whose callbacks may still write into them.
    void TearDown() override { app.Shutdown(); }

    void Step(int frames = 1, float dt = 1.0f / 60.0f) { app.RunFrames(frames, dt); }
    void RunFor(double seconds, float dt = 1.0f / 60.0f) { app.RunFor(seconds, dt); }

    LogCapture logs;
    engine::Application app;
};

}  // namespace testsupport
