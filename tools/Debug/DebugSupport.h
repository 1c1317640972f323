#pragma once
// The developer log. Only the plain line the world writes is here so far.
#include <string>

#include "engine/core/Debug.h"

class DebugSupport {
public:
    // `colour` picks the line's colour in the developer log.
    static void Log(const std::string& message, int colour) {
        (void)colour;
        engine::Debug::Log(message);
    }
};
