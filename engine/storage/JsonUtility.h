#pragma once
// The engine's JSON of plain records (see JsonRecord.h for declaring one).
//
//   std::string text = JsonUtility::ToJson(save);
//   JsonUtility::FromJsonOverwrite(text, save);   // members missing from text keep their values
//   auto config = JsonUtility::FromJson<Config>(text);
//
// Reading never throws: bad JSON or a member of the wrong type is logged with Debug::LogError and
// leaves the record as it was (FromJson: at its defaults).
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonRecord.h"

namespace engine {

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& record, bool prettyPrint = false) {
        nlohmann::ordered_json j;
        json_detail::Write(j, record);
        return Dump(j, prettyPrint);
    }

    // All or nothing: on failure `record` is untouched and false is returned. With `error`, the
    // message goes there instead of the log, for callers that report it with their own context.
    template <class T>
    static bool FromJsonOverwrite(std::string_view text, T& record, std::string* error = nullptr) {
        if (error) error->clear();
        nlohmann::ordered_json j;
        if (!Parse(text, j, error)) return false;
        T result = record;
        try {
            json_detail::Read(j, result);
        } catch (const JsonReadError& e) {
            Report(e.Describe(), error);
            return false;
        }
        record = std::move(result);
        return true;
    }

    template <class T>
    static T FromJson(std::string_view text, std::string* error = nullptr) {
        T record{};
        FromJsonOverwrite(text, record, error);
        return record;
    }

    // Text of any value; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string Dump(const nlohmann::ordered_json& j, bool prettyPrint);
    // False, reported like a read error, when `text` is not JSON.
    static bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);

private:
    static void Report(const std::string& problem, std::string* error);
};

}  // namespace engine
