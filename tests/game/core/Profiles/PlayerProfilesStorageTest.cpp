// The saved profile on the real store: what one process saves, the next reads, and a process
// killed while saving leaves the last whole save behind.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqlitePreferencesStore.h"
#include "game/core/Profiles/PlayerProfiles.h"
#include "tests/game/core/Profiles/ProfileTestData.h"
#include "tests/support/EngineTest.h"

namespace {

namespace fs = std::filesystem;
using engine::PlayerPrefs;
using engine::SqlitePreferencesStore;
using Tarnwick::PlayerProfiles;
using namespace profiletest;

class PlayerProfilesStorageTest : public testsupport::EngineTest {
protected:
    PlayerProfilesStorageTest() {
        std::string pattern = (fs::temp_directory_path() / "profiles-test-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~PlayerProfilesStorageTest() override {
        PlayerPrefs::SetStore(nullptr);
        std::error_code ec;
        if (!dir_.empty()) fs::remove_all(dir_, ec);
    }

    void OpenStore() {
        // The previous store is closed before the next one opens the file.
        PlayerPrefs::SetStore(nullptr);
        auto store = std::make_unique<SqlitePreferencesStore>(dir_);
        ASSERT_TRUE(store->isOpen());
        PlayerPrefs::SetStore(std::move(store));
    }

    // What a save of round `r` puts in the store.
    static Snapshot ExpectedRound(std::int32_t r) {
        PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferencesStore>());
        PlayerProfiles p;
        Customize(p, r);
        p.Save();
        Snapshot s = TakeSnapshot();
        PlayerPrefs::SetStore(nullptr);
        return s;
    }

    fs::path dir_;
};

TEST_F(PlayerProfilesStorageTest, AFreshStoreOnTheSameFolderReadsTheSave) {
    ASSERT_FALSE(dir_.empty());
    OpenStore();
    {
        PlayerProfiles p;
        Customize(p, 7);
        p.Save();
    }
    const Snapshot saved = TakeSnapshot();
    ASSERT_EQ(saved.size(), std::size(kProfileKeys));

    OpenStore();
    EXPECT_EQ(TakeSnapshot(), saved);
    PlayerProfiles loaded;
    EXPECT_EQ(loaded.Gold, 1007);
    EXPECT_EQ(loaded.CurrleftHand, GlobalItemID::FlashLight_2);
    EXPECT_TRUE(loaded.viewedStory);
    EXPECT_EQ(loaded.outfitProfile.skinUnlocked.size(), 4u);
    EXPECT_EQ(loaded.inventoryProfile.vehicleInfoRewards[0], 7);
    EXPECT_EQ(loaded.ammoProfile.rayGunAmmo, 47);
}

// The country key holds the region's name at first and a country index from the first
// leaderboard save on; the next start only asks whether it is there.
TEST_F(PlayerProfilesStorageTest, AKeyThatChangedTypeReadsBackAsItsLastType) {
    ASSERT_FALSE(dir_.empty());
    OpenStore();
    PlayerPrefs::SetString("PlayerCountry", "Netherlands");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetInt("PlayerCountry", 3);
    ASSERT_TRUE(PlayerPrefs::Save());

    OpenStore();
    EXPECT_TRUE(PlayerPrefs::HasKey("PlayerCountry"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerCountry", 10), 3);
    EXPECT_EQ(PlayerPrefs::GetString("PlayerCountry", "none"), "none");
}

// Starts a process that saves round after round into `dir`, kills it `delayMicros` after its
// first few saves, and answers the last round it reported as saved.
std::int32_t SaveUntilKilled(const fs::path& dir, useconds_t delayMicros) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return -1;
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        close(pipeFds[0]);
        PlayerPrefs::SetStore(std::make_unique<SqlitePreferencesStore>(dir));
        PlayerProfiles p;
        for (std::int32_t r = 1;; ++r) {
            Customize(p, r);
            p.Save();
            if (write(pipeFds[1], &r, sizeof r) != static_cast<ssize_t>(sizeof r)) _exit(1);
        }
    }
    close(pipeFds[1]);
    std::int32_t lastDone = 0;
    while (lastDone < 3) {
        std::int32_t r = 0;
        const ssize_t n = read(pipeFds[0], &r, sizeof r);
        if (n < 0 && errno == EINTR) continue;
        if (n != static_cast<ssize_t>(sizeof r)) break;  // it died by itself
        lastDone = r;
    }
    // Spread over the trials, the kill lands at different points of a save.
    if (delayMicros > 0) usleep(delayMicros);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (std::int32_t r = 0; read(pipeFds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);) lastDone = r;
    close(pipeFds[0]);
    return WIFSIGNALED(status) ? lastDone : -1;
}

TEST_F(PlayerProfilesStorageTest, AProcessKilledWhileSavingLeavesItsLastWholeSave) {
    ASSERT_FALSE(dir_.empty());
    for (useconds_t trial = 0; trial < 24; ++trial) {
        const fs::path dir = dir_ / std::to_string(trial);
        const std::int32_t lastDone = SaveUntilKilled(dir, trial * 80);
        ASSERT_GE(lastDone, 3) << "trial " << trial << ": the saving process did not run until killed";

        PlayerPrefs::SetStore(nullptr);
        PlayerPrefs::SetStore(std::make_unique<SqlitePreferencesStore>(dir));
        const Snapshot onDisk = TakeSnapshot();
        const auto gold = onDisk.find("Gold");
        ASSERT_NE(gold, onDisk.end()) << "trial " << trial;
        const std::int32_t round = std::get<std::int32_t>(gold->second) - 1000;
        EXPECT_TRUE(round == lastDone || round == lastDone + 1)
            << "trial " << trial << ": round " << round << ", last reported " << lastDone;
        EXPECT_EQ(onDisk, ExpectedRound(round)) << "trial " << trial << ": the store mixes saves";
    }
}

}  // namespace
