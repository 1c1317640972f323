/*
 * Searches a text for four dotted numbers of 0 to 255, leading zeros allowed.
 */
#include "packages/core/Utils/IPValidator.h"

#include <regex>
#include <string>

namespace Ostrel::Core {

bool IPValidator::IsValidIPAddress(std::string_view text) {
    static const std::regex pattern(
        R"(\b(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.(25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\b)");
    const std::string s(text);
    return std::regex_search(s, pattern);
}

}  // namespace Ostrel::Core
