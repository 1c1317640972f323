#pragma once
// The outline around an object's own mesh. Only its enabled flag is used so far.
#include "engine/core/Component.h"

class Outline_mainOnly : public engine::Component {};
