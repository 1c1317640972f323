/*
 * Checks the six ammo counters: how a gun or ammo kind finds its counter, how edits change it,
 * when the bullet display is asked to refresh, and how the counts are saved and loaded. Kinds and
 * items without a counter must read as 0 and leave the real counters alone. An in-memory store
 * replaces the preferences, so the tests can count its keys and flushes.
 */
#include "game/core/Profiles/AmmoProfiles.h"

#include <climits>
#include <memory>
#include <vector>

#include "engine/storage/MemoryPreferencesStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::PlayerPrefs;
using Hollowmere::AmmoProfiles;

class AmmoProfilesTest : public testsupport::EngineTest {
protected:
    AmmoProfilesTest() {
        auto store = std::make_unique<engine::MemoryPreferencesStore>();
        // PlayerPrefs takes ownership on the next line, so the plain pointer is taken first; it is
        // good only as long as this store stays installed.
        store_ = store.get();
        PlayerPrefs::SetStore(std::move(store));
    }
    engine::MemoryPreferencesStore* store_;
};

TEST_F(AmmoProfilesTest, EachGunReadsItsOwnKind) {
    AmmoProfiles a;
    // Each counter gets its own value, 100 to 105, so a gun reading the wrong one gives a
    // different number.
    for (int kind = 0; kind < 6; ++kind) a.SetAmmo(static_cast<AmmoType>(kind), 100 + kind);
    struct Case {
        GlobalItemID gun;
        AmmoType kind;
    } cases[] = {
        {GlobalItemID::CrossBow, AmmoType::Crossbow_Ammo}, {GlobalItemID::ShotGun, AmmoType::Shotgun_Ammo},
        {GlobalItemID::RayGun, AmmoType::RayGun_Ammo},     {GlobalItemID::Revolver, AmmoType::Revolver_Ammo},
        {GlobalItemID::ForzenShuriken, AmmoType::FrozenShuriken_Ammo},
        {GlobalItemID::SnowBall, AmmoType::SnowBall_Ammo},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AmmoProfiles::KindOfGun(c.gun), c.kind);
        EXPECT_EQ(a.GetAmmo(c.gun), 100 + static_cast<int>(c.kind));
    }
    // Ammo items share names with guns but are not guns; like an axe, None or a value cast from
    // 200 they map to no kind and read 0.
    for (GlobalItemID notAGun : {GlobalItemID::Revolver_Ammo, GlobalItemID::ShotGun_Ammo, GlobalItemID::Energy_Ammo,
                                 GlobalItemID::Axe_1, GlobalItemID::None, static_cast<GlobalItemID>(200)}) {
        EXPECT_EQ(AmmoProfiles::KindOfGun(notAGun), AmmoType::None);
        EXPECT_EQ(a.GetAmmo(notAGun), 0);
    }
    EXPECT_EQ(a.GetAmmo(AmmoType::None), 0);
    // A number outside the known kinds must read 0 like None, without touching a counter.
    EXPECT_EQ(a.GetAmmo(static_cast<AmmoType>(99)), 0);
}

TEST_F(AmmoProfilesTest, EditsAddOrSpendWithoutBoundsButWithoutOverflow) {
    AmmoProfiles a;
    // The rows run in order on one object, so each count builds on the row before: 0 + 5 = 5, 5 -
    // 1 = 4, 4 - 10 = -6.
    struct Case {
        AmmoType kind;
        int amount;
        bool increase;
        // The signed amount of the latest edit, not a running total.
        int changes;
        int count;
    } cases[] = {
        {AmmoType::Shotgun_Ammo, 5, true, 5, 5},
        {AmmoType::Shotgun_Ammo, 1, false, -1, 4},
        {AmmoType::Shotgun_Ammo, 10, false, -10, -6},
        {AmmoType::Shotgun_Ammo, INT_MIN, false, INT_MAX, INT_MAX - 6},
        {AmmoType::Shotgun_Ammo, 100, true, 100, INT_MAX},
        {AmmoType::None, 3, true, 3, INT_MAX},
    };
    for (const auto& c : cases) {
        a.EditAmmoCount(c.kind, c.amount, c.increase);
        EXPECT_EQ(a.ammoChanges, c.changes);
        EXPECT_EQ(a.shotgunAmmo, c.count);
    }
    EXPECT_EQ(a.revolverAmmo + a.crossbowAmmo + a.rayGunAmmo + a.snowBallAmmo + a.frozenShurikenAmmo, 0);
    a.SetAmmo(AmmoType::None, 9);
    a.SetAmmo(static_cast<AmmoType>(40), 9);
    EXPECT_EQ(a.revolverAmmo + a.crossbowAmmo + a.rayGunAmmo + a.snowBallAmmo + a.frozenShurikenAmmo, 0);
}

TEST_F(AmmoProfilesTest, EveryEditRefreshesTheBulletCounterWithTheNewCount) {
    AmmoProfiles a;
    a.revolverAmmo = 3;
    std::vector<int> shown;
    // Reads the counter at the moment of the call, so it shows whether the edit came first: from 3
    // a shot must give 2, and a refresh made too early would give 3.
    AmmoProfiles::RefreshBulletCounter = [&] { shown.push_back(a.revolverAmmo); };
    struct Case {
        AmmoType kind;
        int amount;
        bool increase;
    } cases[] = {
        {AmmoType::Revolver_Ammo, 1, false},  // a shot
        {AmmoType::Revolver_Ammo, 6, true},   // a pick-up
        {AmmoType::None, 2, true},            // no counter changes, the display still refreshes
        {static_cast<AmmoType>(40), 2, false},
    };
    for (const auto& c : cases) a.EditAmmoCount(c.kind, c.amount, c.increase);
    // The callback is static and refers to locals of this test, so it must be cleared before they
    // go out of scope.
    AmmoProfiles::RefreshBulletCounter = nullptr;
    EXPECT_EQ(shown, (std::vector<int>{2, 8, 8, 8}));
    // Replacing a counter is not an edit.
    a.SetAmmo(AmmoType::Revolver_Ammo, 50);
    EXPECT_EQ(shown.size(), 4u);
    // Without a display nothing is asked.
    a.EditAmmoCount(AmmoType::Revolver_Ammo, 1, false);
    EXPECT_EQ(a.revolverAmmo, 49);
}

TEST_F(AmmoProfilesTest, CountersRoundTripUnderTheirKeys) {
    AmmoProfiles a;
    a.revolverAmmo = 1;
    a.shotgunAmmo = 28;
    a.crossbowAmmo = 3;
    // Negative counts are allowed and must come back from the store unclamped.
    a.rayGunAmmo = -4;
    a.snowBallAmmo = 5;
    a.frozenShurikenAmmo = 6;
    // Set to show that it is not saved: the store holds six keys, and a freshly loaded object has
    // 0 here.
    a.ammoChanges = 77;
    const int flushes = store_->flushCount();
    a.SaveAmmo();
    // The six counters share a single flush instead of one each.
    EXPECT_EQ(store_->flushCount(), flushes + 1);
    EXPECT_EQ(store_->size(), 6u);
    EXPECT_EQ(PlayerPrefs::GetInt("shotgun_ammo", -1), 28);
    EXPECT_EQ(PlayerPrefs::GetInt("raygun_ammo", -1), -4);

    // A new object, so its counts can only come from the store.
    AmmoProfiles b;
    b.LoadAmmo();
    EXPECT_EQ(b.GetAmmo(AmmoType::Revolver_Ammo), 1);
    EXPECT_EQ(b.GetAmmo(AmmoType::Shotgun_Ammo), 28);
    EXPECT_EQ(b.GetAmmo(AmmoType::Crossbow_Ammo), 3);
    EXPECT_EQ(b.GetAmmo(AmmoType::RayGun_Ammo), -4);
    EXPECT_EQ(b.GetAmmo(AmmoType::SnowBall_Ammo), 5);
    EXPECT_EQ(b.GetAmmo(AmmoType::FrozenShuriken_Ammo), 6);
    EXPECT_EQ(b.ammoChanges, 0);
}

}  // namespace
