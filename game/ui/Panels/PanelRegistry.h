#pragma once
// The panels of the game scene's interface, for the keyboard and for unattended runs.
// Esc taps the close button of the top-most shown panel (the higher canvas sorting order, then
// the later object in the hierarchy, so a popup inside a panel is above it); a shown full-screen
// panel without a close button takes Esc and does nothing; with no panel shown Esc taps the
// fallback (the settings button).
// With auto-close on (a test aid for unattended runs), the top-most shown panel that answers is
// asked every frame which button to tap now; a button that stays the answer and can be tapped
// for `autoCloseDelay` seconds of real time is tapped through the input system, as a finger
// would. The panel may answer in steps (a page, then Next, then Close).
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace engine {
class GameObject;
}

class PanelRegistry : public engine::Behaviour {
public:
    struct Entry {
        engine::Ref<engine::GameObject> panel;
        // Tapped by Esc; none for a panel Esc cannot close.
        engine::Ref<engine::Button> close;
        // The button auto-close taps now, or null while there is nothing to tap.
        std::function<engine::Button*()> autoClose;
        // A full-screen panel without a close button still takes Esc.
        bool fullScreen = false;
        // Whether the panel is shown; by default its object is active and its element visible.
        std::function<bool()> shown;
    };

    float autoCloseDelay = 1.0f;
    // What Esc taps when no panel is shown: the first of these that is shown.
    std::vector<engine::Ref<engine::Button>> escFallback;

    // The registry of the loaded game scene, or null.
    static PanelRegistry* Current();
    // Process-wide switch (the command line's --auto-close); read every frame.
    static void SetAutoClose(bool on);
    static bool AutoClose();

    // Returns an id for Unregister.
    int Register(Entry entry);
    void Unregister(int id);

    // What Esc does; returns whether a panel took it (tapped or swallowed) or the fallback clicked.
    bool Escape();
    // Whether `entry`'s panel is shown now.
    static bool IsShown(const Entry& entry);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Slot {
        int id;
        Entry entry;
    };
    // Shown panels, top-most first.
    std::vector<const Slot*> ShownTopFirst() const;
    void TapThroughInput(engine::Button* button);

    std::vector<Slot> slots_;
    int nextId_ = 1;
    int escBinding_ = 0;
    engine::Ref<engine::Button> pending_;
    float pendingFor_ = 0;
};
