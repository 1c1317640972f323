#pragma once
// Named materials shipped with the engine (the renderer's own effects, such as the outline's mask
// and fill), looked up by name; callers copy what they change.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace engine {

class MaterialLibrary {
public:
    static constexpr const char* kOutlineMask = "Materials/OutlineMask";
    static constexpr const char* kOutlineFill = "Materials/OutlineFill";

    // Null when no material has that name.
    static std::shared_ptr<const Material> Load(std::string_view name);
    static void Register(std::string name, std::shared_ptr<const Material> material);
    static void Remove(std::string_view name);
    // Back to the built-in set.
    static void Reset();
};

}  // namespace engine
