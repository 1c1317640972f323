#pragma once
#include <string_view>

namespace Ostrel::Core {

class IPValidator {
public:
    // True when a dotted IPv4 address appears anywhere in the text.
    static bool IsValidIPAddress(std::string_view text);
};

}  // namespace Ostrel::Core
