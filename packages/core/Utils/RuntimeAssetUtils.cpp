/*
 * Reads the .json files that sit directly in one content folder, without going into subfolders,
 * and returns their texts in path order.
 */
#include "packages/core/Utils/RuntimeAssetUtils.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/core/TextFile.h"

namespace Ostrel::Core {

std::vector<std::string> RuntimeAssetUtils::GetDataAssetsFromResources(std::string_view path) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    std::error_code ec;
    const fs::path folder = engine::Resources::PathOf(path);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().extension() == ".json") files.push_back(it->path());
    // Directory iteration has no specified order, so sorting keeps the result repeatable.
    std::sort(files.begin(), files.end());
    std::vector<std::string> texts;
    // An unreadable file still adds an empty string.
    for (const auto& f : files) texts.push_back(engine::ReadTextFile(f).value_or(std::string()));
    return texts;
}

}  // namespace Ostrel::Core
