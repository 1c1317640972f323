#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context, the frame loop paced to the wall
// clock, application pause/quit from window events, the debug panel, and screenshots.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/desktop/InputMapper.h"
#include "engine/desktop/SceneRenderer.h"
#include "engine/desktop/UiRenderer.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

class Application;
class HostPause;

struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Emberwood";
    bool mute = false;
    std::string screenshot;             // write a PNG after the last frame
    std::optional<long long> frames;    // quit after this many frames
    std::optional<double> seconds;      // quit after this much unscaled time
};

class DesktopHost {
public:
    DesktopHost();
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // False with a message when there is no display or no OpenGL 3.3.
    bool Open(const DesktopOptions& options, std::string& error);
    // Runs frames until the window closes, `stop` is set, or the frame/second limit is reached.
    // Returns the process exit code.
    int Run(Application& app, const std::atomic<bool>& stop);

    // Called with each SDL event before the host handles it (input mapping).
    std::function<void(const SDL_Event&)> onEvent;
    // Called before each frame's Step (input frame start) with the frame's dt.
    std::function<void(float)> onFrameBegin;
    // Draws the game into the current framebuffer of the given size in pixels.
    std::function<void(int width, int height)> onRender;
    // Extra ImGui drawing inside the debug panel.
    std::function<void()> onDebugPanel;

    SDL_Window* window() const { return window_; }
    // A modal error box over the window (or on its own without one); returns when dismissed.
    static void ShowError(SDL_Window* parent, const std::string& title, const std::string& message);
    // `text` broken at blanks into lines of at most `width` characters (longer words stay whole).
    static std::string WrapLines(const std::string& text, std::size_t width);
    // Whether a full-screen advertisement keeps this event from the game: presses and moves.
    static bool TakenByAdOverlay(const SDL_Event& e);
    int drawableWidth() const;
    int drawableHeight() const;
    bool debugPanelVisible() const { return showDebug_; }
    void SetDebugPanelVisible(bool visible) { showDebug_ = visible; }
    // The debug panel's width and its widest line (with the window padding) at the last frame.
    float debugPanelWidth() const { return debugPanelWidth_; }
    float debugLinesWidth() const { return debugLinesWidth_; }
    // The full-screen advertisement stand-in's line.
    static std::string AdOverlayText(const std::string& placement, double secondsLeft);
    const SceneRenderer& scene() const { return *scene_; }
    UiRenderer& ui() { return ui_; }

private:
    bool HandleEvent(Application& app, const SDL_Event& e);  // false: quit
    void DrawDebugPanel(Application& app, float frameMs);
    void DrawAdOverlay(int width, int height);
    void SyncScreen();
    bool SaveScreenshot(const std::string& path, std::string& error);

    DesktopOptions options_;
    SDL_Window* window_ = nullptr;
    void* gl_ = nullptr;
    bool imgui_ = false;
    bool showDebug_ = false;
    float debugPanelWidth_ = 0;
    float debugLinesWidth_ = 0;
    std::unique_ptr<HostPause> pause_;  // made by Run for its application
    std::unique_ptr<SceneRenderer> scene_ = std::make_unique<SceneRenderer>();  // goes before the GL context
    UiRenderer ui_;
    InputMapper input_;
};

// True when an X11 or Wayland display is reachable.
bool HasDisplay();

}  // namespace engine
