/*
 * Keeps screen size, density and country code in one shared State that the setters change and
 * Reset returns to defaults.
 */
#include "engine/services/DeviceInfo.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
struct State {
    int width = DeviceInfo::kDefaultWidth;
    int height = DeviceInfo::kDefaultHeight;
    float density = 1.0f;
    std::string country;
};
State& S() {
    static State s;
    return s;
}

std::string RegionOf(const char* lang) {
    if (!lang) return {};
    std::string v(lang);
    auto us = v.find('_');
    // For de_AT.UTF-8 the underscore is at 2 and 2 + 3 fits, giving AT; en_U is too short and C
    // has no underscore, so both give an empty string.
    if (us == std::string::npos || us + 3 > v.size()) return {};
    std::string r = v.substr(us + 1, 2);
    for (char& c : r) {
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return r;
}
}  // namespace

int DeviceInfo::screenWidth() { return S().width; }
int DeviceInfo::screenHeight() { return S().height; }
void DeviceInfo::SetScreenSize(int width, int height) {
    // Sizes below 1 become 1, so neither side is ever zero or negative.
    S().width = width < 1 ? 1 : width;
    S().height = height < 1 ? 1 : height;
}

float DeviceInfo::screenDensity() { return S().density; }
void DeviceInfo::SetScreenDensity(float density) { S().density = density; }

std::string DeviceInfo::countryCode() {
    if (!S().country.empty()) return S().country;
    return RegionOf(std::getenv("LANG"));
}
// An empty code brings back the region taken from LANG.
void DeviceInfo::SetCountryCode(std::string code) {
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    S().country = std::move(code);
}

void DeviceInfo::Reset() { S() = State{}; }

}  // namespace engine
