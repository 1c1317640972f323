#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "engine/storage/JsonUtility.h"

namespace Ostrel::Core {

class GameHelper {
public:
    // Gives a list the JSON object form {"Items": [...]}.
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        template <class F>
        friend void EngineJsonVisit(Wrapper& w, F&& visit) {
            visit("Items", w.Items);
        }
        template <class F>
        friend void EngineJsonVisit(const Wrapper& w, F&& visit) {
            visit("Items", w.Items);
        }
    };

    // Swaps each entry with one drawn from the whole list: not every order is equally likely,
    // and count + 1 draws are made. Kept so for the sequence of draws it gives.
    template <class T>
    static std::vector<T>& MixElementList(std::vector<T>& list) {
        const int count = static_cast<int>(list.size());
        int j = engine::Random::Range(0, count);
        for (int i = 0; i < count; ++i) {
            std::swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
            j = engine::Random::Range(0, count);
        }
        return list;
    }
    static std::vector<std::string>& MixStringList(std::vector<std::string>& list) { return MixElementList(list); }

    // Pairs stop at the shorter list (an error is logged when the suffixes run out).
    static std::vector<std::string> MixTwoListString(std::vector<std::string>& prefix, std::vector<std::string>& suffixes);

    // An empty source range maps everything to from2 rather than to NaN.
    static float Remap(float value, float from1, float to1, float from2, float to2) {
        if (to1 == from1) return from2;
        return (value - from1) * (to2 - from2) / (to1 - from1) + from2;
    }

    static std::string TrimEnd(std::string_view source, std::string_view value);

    // The empty text and unreadable JSON (logged) give an empty list.
    template <class T>
    static std::vector<T> FromJson(std::string_view json) {
        if (json.empty()) return {};
        return engine::JsonUtility::FromJson<Wrapper<T>>(json).Items;
    }
    template <class T>
    static std::string ToJson(const std::vector<T>& list, bool prettyPrint = false) {
        Wrapper<T> wrapper{list};
        return engine::JsonUtility::ToJson(wrapper, prettyPrint);
    }
};

}  // namespace Ostrel::Core
