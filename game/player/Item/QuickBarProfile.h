#pragma once
// The saved quick bar: one item id per slot in bar order, 43 (None) for an empty slot, written
// as pretty JSON under "Q_b".
#include <vector>

#include "game/core/Item/GlobalItemID.h"

namespace Tarnwick {

class QuickBarManager;

class QuickBarProfile {
public:
    static constexpr int kSlotCount = 7;

    std::vector<GlobalItemID> slotIDs;

    QuickBarProfile() = default;
    explicit QuickBarProfile(const QuickBarManager& manager);

    // Writes "Q_b", then flushes (or lets the open flush scope do it).
    void Save() const;
    // No record: the first axe and six empty slots. A record that is no JSON or holds fewer than
    // seven ids: seven empty slots. More than seven: the first seven. An id that names no item
    // leaves its slot empty.
    static QuickBarProfile Load();

    std::string ToJson() const;
};

}  // namespace Tarnwick
