#pragma once
// Groups the flushes of nested saves into one. A record's Save asks for a flush; inside an open
// scope the flush waits until the outermost scope closes, so an operation that saves several
// records (a loot writes "P_I" and "Q_b") reaches the disk as one transaction and the records
// never disagree there. Main thread only.
namespace Tarnwick {

class PrefsFlushScope {
public:
    PrefsFlushScope() { ++depth_; }
    ~PrefsFlushScope();
    PrefsFlushScope(const PrefsFlushScope&) = delete;
    PrefsFlushScope& operator=(const PrefsFlushScope&) = delete;

    // Flushes the preferences store now, or when the outermost open scope closes.
    static void RequestFlush();
    static bool IsOpen() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
    static inline bool pending_ = false;
};

}  // namespace Tarnwick
