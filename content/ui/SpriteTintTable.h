#pragma once
// Reads data/tables/SpriteTints.json: {"data": [{"sprite": name, "color": "#RRGGBB[AA]",
// "caption": text (optional)}, ...]}, one row per sprite name.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/ui/SpriteTints.h"

namespace content {

struct SpriteTintTable {
    static constexpr const char* kPath = "data/tables/SpriteTints.json";
    // nullopt with `error` naming the row on a malformed table or a name given twice.
    static std::optional<engine::SpriteTints> Parse(const std::string& text, std::string& error);
    static std::optional<engine::SpriteTints> Load(const std::filesystem::path& file, std::string& error);
};

}  // namespace content
