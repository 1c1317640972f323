#pragma once
// A preferences store that keeps everything in memory: for tests and headless runs.
// Flush writes nothing but is counted, and can be told to fail.
#include <cstddef>

#include "engine/storage/PreferencesStore.h"

namespace engine {

class MemoryPreferencesStore final : public PreferencesStore {
public:
    // Every Flush call, including ones with nothing to write.
    int flushCount() const { return flushCount_; }
    // Changes handed over by the last successful flush.
    std::size_t lastFlushChanges() const { return lastFlushChanges_; }
    bool lastFlushClearedAll() const { return lastFlushClearedAll_; }

    // While set, Flush fails and keeps its changes pending, as a disk error would.
    void SetFailFlushes(bool fail) { failFlushes_ = fail; }

protected:
    bool WriteChanges(bool clearAll, std::span<const PreferenceChange> changes) override;

private:
    int flushCount_ = 0;
    std::size_t lastFlushChanges_ = 0;
    bool lastFlushClearedAll_ = false;
    bool failFlushes_ = false;
};

}  // namespace engine
