#pragma once
// What a desktop window's focus and minimising do to the game. Out of focus or minimised, the host
// runs no frames (and pauses sound). Only minimising is the app going to the background
// (OnApplicationPause true, then false on restore, with what the game does on a return); a focus
// change alone tells the game through OnApplicationFocus and nothing more.
namespace engine {

class Application;

class HostPause {
public:
    explicit HostPause(Application& app) : app_(app) {}
    void FocusLost();
    void FocusGained();
    void Minimized();
    void Restored();
    // Whether the host steps frames now.
    bool running() const { return focused_ && !minimized_; }

private:
    Application& app_;
    bool focused_ = true;
    bool minimized_ = false;
};

}  // namespace engine
