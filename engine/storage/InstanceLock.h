#pragma once
// Keeps a second running copy of the game off the same data folder, whose saves the two would
// otherwise interleave. Holds flock(LOCK_EX) on <data dir>/game.lock for its lifetime; the kernel
// drops the lock when the process dies, so a crash never leaves the folder locked.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class InstanceLock {
public:
    static constexpr const char* kFileName = "game.lock";

    // Creates the folder if needed. Empty, with a message a player can act on in `error`, when
    // another process (or another open of the same file) holds the lock or the file cannot be opened.
    static std::optional<InstanceLock> Acquire(const std::filesystem::path& dataDir, std::string& error);
    // On Paths::DataDir().
    static std::optional<InstanceLock> Acquire(std::string& error);

    InstanceLock(InstanceLock&& other) noexcept;
    InstanceLock& operator=(InstanceLock&& other) noexcept;
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    ~InstanceLock();

    const std::filesystem::path& path() const { return path_; }

private:
    InstanceLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
    void Release();

    int fd_ = -1;
    std::filesystem::path path_;
};

}  // namespace engine
