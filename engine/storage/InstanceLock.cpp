/*
 * Takes an exclusive flock on a file in the data folder and holds it through an open descriptor.
 * Acquire locks without waiting and returns an object that owns the descriptor, or nothing and a
 * message. A move hands the descriptor over and leaves -1 behind.
 */
#include "engine/storage/InstanceLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>

#include "engine/core/Paths.h"

namespace engine {
namespace fs = std::filesystem;

std::optional<InstanceLock> InstanceLock::Acquire(const fs::path& dataDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        error = "cannot create the data folder " + dataDir.string() + ": " + ec.message();
        return std::nullopt;
    }
    fs::path path = dataDir / kFileName;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot open the lock file " + path.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    int rc;
    // LOCK_NB makes a held lock fail at once; only an interrupted call is repeated.
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        // Saved first, as close may change errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            error = "another copy of the game is already running with data folder " + dataDir.string();
        else
            error = "cannot lock " + path.string() + ": " + std::strerror(err);
        return std::nullopt;
    }
    // The holder's pid, for a player wondering which process it is; the lock itself is what counts.
    if (::ftruncate(fd, 0) == 0) {
        // The file is empty by now, so a short pid such as 42 leaves no digits of an older 12345
        // behind it.
        std::string pid = std::to_string(::getpid()) + "\n";
        [[maybe_unused]] ssize_t written = ::pwrite(fd, pid.data(), pid.size(), 0);
    }
    error.clear();
    return InstanceLock(fd, std::move(path));
}

std::optional<InstanceLock> InstanceLock::Acquire(std::string& error) { return Acquire(Paths::DataDir(), error); }

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), path_(std::move(other.path_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
    // Without this test, a self-move would close its own descriptor and lose the lock.
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        path_ = std::move(other.path_);
    }
    return *this;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() {
    // Closing the descriptor drops the lock; the file stays, since removing it would race a newcomer.
    if (fd_ >= 0) ::close(fd_);
    // Marks nothing as owned, so a later Release cannot close a number that has since been given
    // to another file.
    fd_ = -1;
}

}  // namespace engine
