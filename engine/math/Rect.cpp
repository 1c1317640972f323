/*
 * Formats a rectangle as text in a fixed buffer, where snprintf cuts off output instead of
 * overrunning.
 */
#include "engine/math/Rect.h"

#include <cstdio>

namespace engine {

std::string Rect::ToString() const {
    char buf[256];
    std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                  static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
    return buf;
}

}  // namespace engine
