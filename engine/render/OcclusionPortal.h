#pragma once
#include "engine/core/Component.h"

namespace engine {

// A doorway for occlusion culling: while closed, what lies behind it may be left undrawn. The box
// it covers is its object's transform (position, rotation, scale).
class OcclusionPortal : public Component {
public:
    bool open() const { return open_; }
    void SetOpen(bool v) { open_ = v; }

private:
    bool open_ = true;
};

}  // namespace engine
