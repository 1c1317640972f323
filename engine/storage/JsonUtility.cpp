/*
 * Turns JSON values into text and back with nlohmann, and sends a parse failure either to the
 * caller's error string or to the log.
 */
#include "engine/storage/JsonUtility.h"

#include "engine/core/Debug.h"

namespace engine {

std::string JsonUtility::Dump(const nlohmann::ordered_json& j, bool prettyPrint) {
    return j.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool JsonUtility::Parse(std::string_view text, nlohmann::ordered_json& out, std::string* error) {
    try {
        // Assigned only once parse has returned, so malformed text leaves out as it was.
        out = nlohmann::ordered_json::parse(text.begin(), text.end());
        return true;
    } catch (const nlohmann::json::exception& e) {
        Report(e.what(), error);
        return false;
    }
}

void JsonUtility::Report(const std::string& problem, std::string* error) {
    if (error)
        *error = problem;
    else
        Debug::LogError("JsonUtility: " + problem);
}

}  // namespace engine
