#pragma once
// The command line of `scenetool`, the map editor: format, replace-trees, place-item.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace scenetools {

// Checks a whole map text as the game would read it; false with `error` naming the entry.
using MapValidator = std::function<bool(const std::string& text, std::string& error)>;

// 0 done, 1 `format --check` found another layout, 2 bad input (nothing written).
int RunSceneTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                 const MapValidator& validate);

const char* SceneToolUsage();

}  // namespace scenetools
