/*
 * Builds a selection of event records through their constructors and reads the fields back, then
 * checks properties of the types themselves. No event bus runs here, so the tests cover what a
 * record carries and not how it is delivered. The type checks are mainly static_asserts, which
 * stop the build instead of failing a run.
 */
#include <gtest/gtest.h>

#include <type_traits>

// Every record, so that each header is compiled at least once.
#include "game/core/Event/ActivateUFOEvent.h"
#include "game/core/Event/AddBurnableToCampfire.h"
#include "game/core/Event/AddCupEvent.h"
#include "game/core/Event/BearTrapEvent.h"
#include "game/core/Event/BuffType.h"
#include "game/core/Event/CancleFreezeBoosterEvent.h"
#include "game/core/Event/ChangeNoelEvent.h"
#include "game/core/Event/ChangePlayerLightEvent.h"
#include "game/core/Event/CraftItemSelfUpdate.h"
#include "game/core/Event/CupChangeEvent.h"
#include "game/core/Event/DebugSkipDay.h"
#include "game/core/Event/GoldEvent.h"
#include "game/core/Event/GunTurretEvent.h"
#include "game/core/Event/LootItemEvent.h"
#include "game/core/Event/MagicKeyEvent.h"
#include "game/core/Event/NewDayDatasUpdate.h"
#include "game/core/Event/PlayerDie.h"
#include "game/core/Event/PlayerRevive.h"
#include "game/core/Event/RegisterBuffDurationForTracking.h"
#include "game/core/Event/SelectPlayerEvent.h"
#include "game/core/Event/ShieldEvent.h"
#include "game/core/Event/SpecialEventChange.h"
#include "game/core/Event/SpecialEventUpdate.h"
#include "game/core/Event/SpikeTrapEvent.h"
#include "game/core/Event/UpdateDay.h"
#include "game/core/Event/UpdateDayIcon.h"
#include "game/core/Event/UpdateInventoryEvent.h"
#include "game/core/Event/UpdateTime.h"
#include "game/core/Event/UpdateTorch.h"
#include "game/core/Event/UseFreezeBoosterEvent.h"
#include "game/core/Event/WatchedAdsEvent.h"
#include "game/core/Event/WeatherChange.h"
#include "game/core/Event/WeatherDataUpdate.h"

namespace {

// Constructors whose parameter order differs from the field order are where a mix-up hides.
TEST(GameEventRecords, ConstructorsCopyArgumentsIntoTheirFields) {
    // The flag is passed as true because false would look the same as a field that was merely
    // zeroed.
    WeatherChange change(WeatherType::Stormy, true);
    EXPECT_TRUE(change.weatherStatus);
    EXPECT_EQ(change.weatherType, WeatherType::Stormy);

    SpecialEventChange special(SpecialEvent::AlienInvasion, true);
    EXPECT_TRUE(special.eventActivation);
    EXPECT_EQ(special.specialEventType, SpecialEvent::AlienInvasion);

    // The three floats all differ, so a constructor that swaps two of them fails: 30 has to land
    // in the seconds and not in the hours or minutes.
    RegisterBuffDurationForTracking buff(BuffType::SpeedBuff, 1.0f, 2.0f, 30.0f, true);
    EXPECT_FLOAT_EQ(buff.duration_Hour, 1.0f);
    EXPECT_FLOAT_EQ(buff.duration_Minute, 2.0f);
    EXPECT_FLOAT_EQ(buff.duration_Second, 30.0f);
    EXPECT_TRUE(buff.hasCountdown);

    WeatherDataUpdate plan(WeatherType::Rainy, 7.0f, 10.0f);
    EXPECT_FLOAT_EQ(plan.weatherStartHour, 7.0f);
    EXPECT_FLOAT_EQ(plan.weatherEndHour, 10.0f);

    UpdateTime time(13, 5);
    EXPECT_EQ(time.hour, 13);
    EXPECT_EQ(time.minute, 5);

    SpecialEventUpdate update(SpecialEvent::CultistAttack, 3);
    EXPECT_EQ(update.cultistPackId, 3);

    EXPECT_EQ(AddBurnableToCampfire(FuelID::GasCan).id, FuelID::GasCan);
    EXPECT_EQ(GoldEvent(250).Gold, 250);
    // The amount may be left out, and the record then holds 0.
    EXPECT_EQ(GoldEvent().Gold, 0);
}

TEST(GameEventRecords, RecordsAreBusEventsWithOneByteEnumerations) {
    static_assert(std::is_base_of_v<Ostrel::Core::GameEvent, AddCupEvent>);
    static_assert(std::is_base_of_v<Ostrel::Core::GameEvent, WeatherChange>);
    static_assert(std::is_polymorphic_v<AddBurnableToCampfire>);
    // A scoped enumeration with no stated underlying type takes the size of int, normally 4 bytes,
    // and would stop the build here.
    static_assert(sizeof(FuelID) == 1 && sizeof(WeatherType) == 1 && sizeof(SpecialEvent) == 1 && sizeof(BuffType) == 1);
    // Binding the temporary to a const reference keeps it alive to the end of the test with its
    // derived type intact, so the downcast can find an AddCupEvent behind the base reference.
    const Ostrel::Core::GameEvent& base = AddCupEvent();
    EXPECT_NE(dynamic_cast<const AddCupEvent*>(&base), nullptr);
}

}  // namespace
