#pragma once
// The outfit materials by the names the material collection gives; the content registers them.
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Material.h"

namespace Tarnwick {
class SkinMaterials {
public:
    static void Register(std::string name, std::shared_ptr<engine::Material> material);
    // nullptr when no material of that name was registered.
    static std::shared_ptr<engine::Material> Find(std::string_view name);
    static void Clear();
};
}  // namespace Tarnwick
