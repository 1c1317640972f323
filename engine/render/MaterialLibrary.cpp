/*
 * Keeps a process-wide map from names to shared, read-only materials, filled with the outline mask
 * and fill on first use. Load, Register, Remove and Reset all go through Lib(), so they see the
 * same map.
 */
#include "engine/render/MaterialLibrary.h"

#include <map>

namespace engine {
namespace {

using Library = std::map<std::string, std::shared_ptr<const Material>, std::less<>>;

// Makes new material objects on each call, so a reset does not bring back old instances.
Library BuiltIn() {
    Library lib;
    // Depth comparison codes: 4 less or equal (the default), 5 greater, 8 always.
    auto mask = std::make_shared<Material>("OutlineMask");
    mask->SetName("OutlineMask");
    mask->SetFloat("_ZTest", 4);
    lib[MaterialLibrary::kOutlineMask] = mask;
    auto fill = std::make_shared<Material>("OutlineFill");
    fill->SetName("OutlineFill");
    fill->SetColor("_OutlineColor", Color::white());
    fill->SetFloat("_OutlineWidth", 2);
    fill->SetFloat("_ZTest", 4);
    lib[MaterialLibrary::kOutlineFill] = fill;
    return lib;
}

Library& Lib() {
    // Built on the first call, so the library can be used during the start-up of other static
    // objects.
    static Library lib = BuiltIn();
    return lib;
}

}  // namespace

std::shared_ptr<const Material> MaterialLibrary::Load(std::string_view name) {
    auto it = Lib().find(name);
    return it == Lib().end() ? nullptr : it->second;
}

void MaterialLibrary::Register(std::string name, std::shared_ptr<const Material> material) {
    // Replaces a material already registered under that name; holders of the old pointer keep the
    // old material.
    Lib()[std::move(name)] = std::move(material);
}

void MaterialLibrary::Remove(std::string_view name) {
    auto it = Lib().find(name);
    if (it != Lib().end()) Lib().erase(it);
}

void MaterialLibrary::Reset() { Lib() = BuiltIn(); }

}  // namespace engine
