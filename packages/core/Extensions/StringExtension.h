#pragma once
#include <string>
#include <string_view>

namespace Ostrel::Core {

class StringExtension {
public:
    // Missing, empty or only white space (ASCII white space).
    static bool IsNullOrWhitespace(const std::string* text) { return !text || IsNullOrWhitespace(std::string_view(*text)); }
    static bool IsNullOrWhitespace(std::string_view text) {
        return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
    }
};

}  // namespace Ostrel::Core
