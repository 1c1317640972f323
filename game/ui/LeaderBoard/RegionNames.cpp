/*
 * Looks up a region's English name in a fixed table, ignoring the case of the code. The lookup
 * gives some text for whatever code it gets, so callers have no failure to handle.
 */
#include "game/ui/LeaderBoard/RegionNames.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace RegionNames {
namespace {
// The size is written out and must follow the table: one pair too many does not compile, while a
// missing one leaves an empty pair at the end. Order carries no meaning, as the search is linear;
// the last four pairs are already out of alphabetical order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 72> kNames{{
    {"AE", "United Arab Emirates"}, {"AR", "Argentina"},      {"AT", "Austria"},       {"AU", "Australia"},
    {"BD", "Bangladesh"},           {"BE", "Belgium"},        {"BG", "Bulgaria"},      {"BR", "Brazil"},
    {"CA", "Canada"},               {"CH", "Switzerland"},    {"CL", "Chile"},         {"CN", "China"},
    {"CO", "Colombia"},             {"CZ", "Czechia"},        {"DE", "Germany"},       {"DK", "Denmark"},
    {"DZ", "Algeria"},              {"EG", "Egypt"},          {"ES", "Spain"},         {"FI", "Finland"},
    {"FR", "France"},               {"GB", "United Kingdom"}, {"GR", "Greece"},        {"HK", "Hong Kong SAR"},
    {"HR", "Croatia"},              {"HU", "Hungary"},        {"ID", "Indonesia"},     {"IE", "Ireland"},
    {"IL", "Israel"},               {"IN", "India"},          {"IQ", "Iraq"},          {"IR", "Iran"},
    {"IT", "Italy"},                {"JP", "Japan"},          {"KE", "Kenya"},         {"KR", "Korea"},
    {"KZ", "Kazakhstan"},           {"LK", "Sri Lanka"},      {"MA", "Morocco"},       {"MX", "Mexico"},
    {"MY", "Malaysia"},             {"NG", "Nigeria"},        {"NL", "Netherlands"},   {"NO", "Norway"},
    {"NZ", "New Zealand"},          {"PE", "Peru"},           {"PH", "Philippines"},   {"PK", "Pakistan"},
    {"PL", "Poland"},               {"PT", "Portugal"},       {"RO", "Romania"},       {"RS", "Serbia"},
    {"RU", "Russia"},               {"SA", "Saudi Arabia"},   {"SE", "Sweden"},        {"SG", "Singapore"},
    {"SK", "Slovakia"},             {"TH", "Thailand"},       {"TN", "Tunisia"},       {"TR", "Turkey"},
    {"TW", "Taiwan"},               {"UA", "Ukraine"},        {"US", "United States"}, {"UY", "Uruguay"},
    {"UZ", "Uzbekistan"},           {"VE", "Venezuela"},      {"VN", "Vietnam"},       {"ZA", "South Africa"},
    {"BY", "Belarus"},              {"EE", "Estonia"},        {"LT", "Lithuania"},     {"LV", "Latvia"},
}};
}  // namespace

// The code is raised to upper case before the search, so "us" also gives "United States". A code
// missing from the table comes back in that upper-case form: "xx" gives "XX".
std::string EnglishName(std::string_view code) {
    if (code.empty()) return "Unknown";
    std::string upper(code);
    // The parameter is unsigned char because toupper is undefined for negative values other than
    // EOF, which a plain char can hold.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    for (const auto& [k, name] : kNames)
        if (k == upper) return std::string(name);
    return upper;
}
}  // namespace RegionNames
