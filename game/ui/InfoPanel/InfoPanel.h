#pragma once
// The information panel. Only the HP text is used so far.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class InfoPanel : public engine::Component {
public:
    engine::Ref<engine::Text> HP_text;
};
