#pragma once
// An empty component kept on some authored objects.
#include "engine/core/Component.h"

class NewBehaviourScript : public engine::Component {};
