#pragma once
#include <string_view>

namespace engine {

// What a layer plays now. normalizedTime counts loops: 2.5 is half way through the third.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // hash of "<layer name>.<state name>"
    float normalizedTime = 0;
    float length = 0;  // seconds of the state's clip
    float speed = 1;
    bool loop = false;

    // Matches the state's name or its full path.
    bool IsName(std::string_view name) const;
};

}  // namespace engine
