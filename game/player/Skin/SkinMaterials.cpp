/*
 * Keeps one table of materials by name for the whole program.
 */
#include "game/player/Skin/SkinMaterials.h"

#include <map>

namespace Tarnwick {
namespace {
// Built on first use, so registering works at any point of start-up. The transparent std::less<>
// lets Find search with a string_view without building a string.
std::map<std::string, std::shared_ptr<engine::Material>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> table;
    return table;
}
}  // namespace

// Registering a name again replaces its material.
void SkinMaterials::Register(std::string name, std::shared_ptr<engine::Material> material) {
    Table()[std::move(name)] = std::move(material);
}

std::shared_ptr<engine::Material> SkinMaterials::Find(std::string_view name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second;
}

void SkinMaterials::Clear() { Table().clear(); }
}  // namespace Tarnwick
