#pragma once
// What a sprite name draws as while sprites have no pixels: a colour and an optional caption
// (an item's name, drawn over its icon). Names missing from the table get a steady colour hashed
// from the name, so two unknown sprites still look apart. The desktop's UiRenderer holds one
// (UiRenderer::SetSpriteTints); content fills it from data/tables/SpriteTints.json.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Color.h"

namespace engine {

struct SpriteTint {
    Color color = Color::white();
    std::string caption;  // empty: none
};

class SpriteTints {
public:
    // Adds or replaces the row for `sprite`.
    void Set(std::string sprite, const Color& color, std::string caption = {});
    // The row for `sprite`, or null when the table has none.
    const SpriteTint* Find(std::string_view sprite) const;
    // The row's colour, or the hashed colour for a name without a row.
    Color ColorOf(std::string_view sprite) const;
    // The row's caption; empty for a name without a row.
    const std::string& CaptionOf(std::string_view sprite) const;
    // What an image draws as: its colour tints the sprite's; an image without a sprite is its colour.
    Color DrawColor(std::string_view sprite, const Color& tint) const {
        return sprite.empty() ? tint : ColorOf(sprite) * tint;
    }
    std::size_t size() const { return rows_.size(); }

    // A bright, opaque colour that depends only on the name.
    static Color HashedColor(std::string_view sprite);

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, SpriteTint, Hash, std::equal_to<>> rows_;
};

}  // namespace engine
