#pragma once
// Authored data assets: JSON records under the content folder.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"

namespace Ostrel::Core {

class RuntimeAssetUtils {
public:
    // The record stored at `path`; nothing (logged) when it cannot be read or parsed.
    template <class T>
    static std::optional<T> GetDataAssetFromResources(std::string_view path) {
        std::optional<std::string> text = engine::Resources::LoadText(path);
        if (!text) return std::nullopt;
        T asset{};
        std::string error;
        if (!engine::JsonUtility::FromJsonOverwrite(*text, asset, &error)) {
            engine::Debug::LogError(std::string(path) + ": " + error);
            return std::nullopt;
        }
        return asset;
    }

    // The texts of every .json file under the folder `path`, by file name.
    static std::vector<std::string> GetDataAssetsFromResources(std::string_view path);

    // Each text read as a T, in order; one that is not a T is logged and left out.
    template <class T>
    static std::vector<T> GetDataAssetArray(const std::vector<std::string>& objects) {
        std::vector<T> out;
        if (objects.empty()) return out;
        out.reserve(objects.size());
        for (std::size_t i = 0; i < objects.size(); ++i) {
            T asset{};
            std::string error;
            if (engine::JsonUtility::FromJsonOverwrite(objects[i], asset, &error))
                out.push_back(std::move(asset));
            else
                engine::Debug::LogError("asset " + std::to_string(i) + ": " + error);
        }
        return out;
    }
};

}  // namespace Ostrel::Core
