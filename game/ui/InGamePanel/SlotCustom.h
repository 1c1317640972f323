#pragma once
// A quick-bar slot. Only its selection is called here.
#include "engine/core/Component.h"

namespace Tarnwick {
class SlotCustom : public engine::Component {
public:
    virtual void Select() { ++selectCalls; }
    int selectCalls = 0;
};
}  // namespace Tarnwick
