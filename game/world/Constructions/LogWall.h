#pragma once
// Marks a log-wall object.
#include "engine/core/Component.h"

class LogWall : public engine::Component {};
