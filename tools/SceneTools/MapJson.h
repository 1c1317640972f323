#pragma once
// The map file as the scene tools edit it: ordered JSON (every number as written) in one layout,
// written atomically.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace scenetools {

using Json = nlohmann::ordered_json;

// The layout: an object or array whose members are all plain values sits on one line; any other
// spreads one member a line, indented by two spaces. Ends with a newline.
std::string FormatMap(const Json& map);

// Null (with `error` naming the file) when the text is not JSON.
std::optional<Json> ParseMap(const std::string& text, const std::string& file, std::string& error);
bool ReadFile(const std::filesystem::path& file, std::string& text, std::string& error);
// Through a temporary file beside the target and a rename, so a reader never sees half a map.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);

}  // namespace scenetools
