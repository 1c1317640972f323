#pragma once
#include <cstdint>

namespace Tarnwick {

class MiniEventProfile {
public:
    std::int32_t firstCollected = 0;

    // Neither flushes.
    void Save() const;
    void Load();
};

}  // namespace Tarnwick
