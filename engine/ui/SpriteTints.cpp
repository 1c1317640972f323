/*
 * Maps sprite names to a colour and caption, with a colour computed from the name when there is no
 * row.
 */
#include "engine/ui/SpriteTints.h"

#include <cstdint>

namespace engine {

void SpriteTints::Set(std::string sprite, const Color& color, std::string caption) {
    // Replaces the whole row, so leaving out the caption clears an earlier one.
    rows_.insert_or_assign(std::move(sprite), SpriteTint{color, std::move(caption)});
}

const SpriteTint* SpriteTints::Find(std::string_view sprite) const {
    auto it = rows_.find(sprite);
    return it == rows_.end() ? nullptr : &it->second;
}

Color SpriteTints::ColorOf(std::string_view sprite) const {
    const SpriteTint* row = Find(sprite);
    return row ? row->color : HashedColor(sprite);
}

const std::string& SpriteTints::CaptionOf(std::string_view sprite) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kNone;
    const SpriteTint* row = Find(sprite);
    return row ? row->caption : kNone;
}

Color SpriteTints::HashedColor(std::string_view sprite) {
    // FNV-1a: the same colour on every run and machine (std::hash promises neither).
    std::uint32_t h = 2166136261u;
    for (char c : sprite) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    const float hue = static_cast<float>(h % 360u) / 360.0f;
    // Saturation and value use higher bits than a plain remainder would, so they vary apart from
    // the hue; they span 0.45 to 0.74 and 0.65 to 0.89.
    const float sat = 0.45f + static_cast<float>((h >> 9) % 30u) / 100.0f;
    const float val = 0.65f + static_cast<float>((h >> 17) % 25u) / 100.0f;
    return Color::HSVToRGB(hue, sat, val, false);
}

}  // namespace engine
