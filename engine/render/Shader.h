#pragma once
#include <string>
#include <string_view>

namespace engine {

// Property ids: the same name always gives the same id within a run.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // "" for an id never handed out.
    static const std::string& PropertyName(int id);
};

}  // namespace engine
