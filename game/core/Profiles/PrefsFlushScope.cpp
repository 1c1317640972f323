/*
 * Counts open scopes and flushes the preferences store when the outermost closes, if a flush was
 * requested meanwhile.
 */
#include "game/core/Profiles/PrefsFlushScope.h"

#include "engine/storage/PlayerPrefs.h"

namespace Tarnwick {

PrefsFlushScope::~PrefsFlushScope() {
    if (--depth_ > 0 || !pending_) return;
    // Cleared so that a later scope with no request of its own closes without a flush.
    pending_ = false;
    engine::PlayerPrefs::Save();
}

void PrefsFlushScope::RequestFlush() {
    if (depth_ > 0) {
        pending_ = true;
        return;
    }
    engine::PlayerPrefs::Save();
}

}  // namespace Tarnwick
