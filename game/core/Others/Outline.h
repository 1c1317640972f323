#pragma once
// The highlight drawn around a selectable object. The outline renderer of the tools draws every
// enabled one; here it is only its authored settings and the enabled flag.
#include "engine/core/Component.h"

class Outline : public engine::Component {
public:
    float OutlineWidth = 10.0f;
    bool precomputeOutline = true;
};
