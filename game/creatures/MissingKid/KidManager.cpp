#include "game/creatures/MissingKid/KidManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/storage/PlayerPrefs.h"

void KidManager::SetInfor() {
    ++SetInforCalls;
    rescuedKids.clear();
    if (!engine::PlayerPrefs::HasKey(kRescuedKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(kRescuedKey);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int value = -1;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (ec != std::errc{} || end != piece.data() + piece.size() || piece.empty()) continue;
        if (value < 0 || value >= static_cast<int>(KidType::None)) continue;
        const auto type = static_cast<KidType>(value);
        if (!IsKidRescued(type)) rescuedKids.push_back(type);
    }
}

bool KidManager::IsKidRescued(KidType type) const {
    return std::find(rescuedKids.begin(), rescuedKids.end(), type) != rescuedKids.end();
}
