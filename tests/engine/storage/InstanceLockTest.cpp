#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "engine/storage/InstanceLock.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {
using storage_test::TempDir;
using storage_test::WriteBytes;

TEST(InstanceLock, ASecondHolderIsRefusedUntilTheFirstIsGone) {
    TempDir dir;
    std::string error;
    auto first = InstanceLock::Acquire(dir.path(), error);
    ASSERT_TRUE(first.has_value()) << error;
    EXPECT_EQ(first->path(), dir / "game.lock");

    // flock belongs to the open file description, so a second open in this process is refused too.
    auto second = InstanceLock::Acquire(dir.path(), error);
    EXPECT_FALSE(second.has_value());
    EXPECT_EQ(error, "another copy of the game is already running with data folder " + dir.path().string());

    // Moving the lock keeps it held: the moved-from object must not release it.
    std::optional<InstanceLock> moved(std::move(*first));
    first.reset();
    EXPECT_FALSE(InstanceLock::Acquire(dir.path(), error).has_value());

    moved.reset();
    EXPECT_TRUE(InstanceLock::Acquire(dir.path(), error).has_value()) << error;
}

TEST(InstanceLock, AnotherProcessIsRefusedAndADeadHolderLeavesNoLock) {
    TempDir dir;
    std::string error;
    {
        auto held = InstanceLock::Acquire(dir.path(), error);
        ASSERT_TRUE(held.has_value()) << error;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string childError;
            _exit(InstanceLock::Acquire(dir.path(), childError) ? 0 : 3);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 3) << "the child got the lock the parent holds";
    }

    // A holder that dies without cleaning up (as in a crash) does not keep the folder locked.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string childError;
        auto lock = InstanceLock::Acquire(dir.path(), childError);
        _exit(lock ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(InstanceLock::Acquire(dir.path(), error).has_value()) << error;
}

TEST(InstanceLock, AFolderThatCannotBeCreatedIsAClearError) {
    TempDir dir;
    WriteBytes(dir / "file", "x");
    std::string error;
    EXPECT_FALSE(InstanceLock::Acquire(dir / "file" / "data", error).has_value());
    EXPECT_NE(error.find((dir / "file" / "data").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
