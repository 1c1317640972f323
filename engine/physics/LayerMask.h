#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Names of the 32 layers (one table for the process; the game fills in its own names at start-up)
// and masks built from them. Layers 0, 1, 2, 4 and 5 start as "Default", "TransparentFX",
// "Ignore Raycast", "Water" and "UI".
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer);
    // An index outside 0..31 is refused with an engine error; an empty name clears the slot.
    static void SetLayerName(int layer, std::string name);
    // Unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

}  // namespace engine
