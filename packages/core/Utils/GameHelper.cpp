/*
 * Joins two word lists into random pairs and cuts a known ending off a text.
 */
#include "packages/core/Utils/GameHelper.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace Ostrel::Core {

std::vector<std::string> GameHelper::MixTwoListString(std::vector<std::string>& prefix,
                                                      std::vector<std::string>& suffixes) {
    // Both shuffles work on the caller's own vectors, which stay reordered afterwards. Swapping
    // these two lines would change which random draws each list gets.
    MixStringList(prefix);
    MixStringList(suffixes);
    if (suffixes.size() < prefix.size())
        engine::Debug::LogError("GameHelper.MixTwoListString: " + std::to_string(prefix.size()) + " prefixes but only " +
                                std::to_string(suffixes.size()) + " suffixes");
    const std::size_t n = std::min(prefix.size(), suffixes.size());
    std::vector<std::string> out;
    out.reserve(n);
    for (std::size_t i = 0; i < n; ++i) out.push_back(prefix[i] + " " + suffixes[i]);
    return out;
}

std::string GameHelper::TrimEnd(std::string_view source, std::string_view value) {
    if (value.empty() || !source.ends_with(value)) return std::string(source);
    // Since the text ends with value, rfind finds that last copy, and just one is cut: "abab"
    // without "ab" gives "ab".
    return std::string(source.substr(0, source.rfind(value)));
}

}  // namespace Ostrel::Core
