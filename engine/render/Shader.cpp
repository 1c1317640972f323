/*
 * Turns property names into small integers and back: an id is the name's index in a vector, and
 * the map finds that index again.
 */
#include "engine/render/Shader.h"

#include <map>
#include <vector>

namespace engine {

namespace {
struct Table {
    std::map<std::string, int, std::less<>> ids;
    std::vector<std::string> names;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

int Shader::PropertyToID(std::string_view name) {
    Table& t = T();
    if (auto it = t.ids.find(name); it != t.ids.end()) return it->second;
    // Taken before the push, so the first name gets 0 and the second 1.
    const int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& Shader::PropertyName(int id) {
    static const std::string empty;
    const Table& t = T();
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<std::size_t>(id)] : empty;
}

}  // namespace engine
