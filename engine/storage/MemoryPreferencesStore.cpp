/*
 * Stands in for a backend by recording how much a flush would write, or refusing it on request.
 */
#include "engine/storage/MemoryPreferencesStore.h"

namespace engine {

bool MemoryPreferencesStore::WriteChanges(bool clearAll, std::span<const PreferenceChange> changes) {
    ++flushCount_;
    if (failFlushes_) return false;
    lastFlushChanges_ = changes.size();
    lastFlushClearedAll_ = clearAll;
    return true;
}

}  // namespace engine
