#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "packages/ui/Anim.h"

namespace Ostrel::UI {

// A named animation preset, authored as JSON under content/ui/.
struct AnimData {
    std::string presetCategory = "Uncategorized";
    std::string presetName = "DefaultPreset";
    Anim data;

    // Reads a preset from JSON text. Enumerations are their numbers; a member that is missing
    // keeps its default, an unknown member or a value out of range is refused. On failure the
    // problem (with the member's path) goes to `error` and nothing is returned.
    static std::optional<AnimData> FromJson(std::string_view text, std::string* error);
    // The preset file at `path` below the content folder; a missing or bad file is logged.
    static std::optional<AnimData> Load(std::string_view path);
};

}  // namespace Ostrel::UI
