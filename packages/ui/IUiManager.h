#pragma once
#include <cstdint>

namespace Ostrel::UI {

class UIBackground;

// The UI root as panels see it: the queue of shared dimmed backgrounds.
class IUiManager {
public:
    virtual ~IUiManager() = default;
    virtual void InitBackgroundQueue(std::int32_t count) = 0;
    // A background for a panel to hold while it is visible; null when none can be made.
    virtual UIBackground* GetBackgroundPanel() = 0;
    virtual void HideBackgroundPanel(UIBackground* background, bool instantAction) = 0;
};

}  // namespace Ostrel::UI
