/*
 * Turns window events into Application calls only on a real change: a repeated event finds its
 * flag already in that state and returns.
 */
#include "engine/core/HostPause.h"

#include "engine/core/Application.h"

namespace engine {

void HostPause::FocusLost() {
    if (!focused_) return;
    focused_ = false;
    app_.SetFocused(false);
}

void HostPause::FocusGained() {
    if (focused_) return;
    focused_ = true;
    app_.SetFocused(true);
}

void HostPause::Minimized() {
    if (minimized_) return;
    minimized_ = true;
    app_.SetPaused(true);
}

void HostPause::Restored() {
    if (!minimized_) return;
    minimized_ = false;
    app_.SetPaused(false);
}

}  // namespace engine
