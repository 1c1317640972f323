// What the game scene authors for weather, cutscenes, boosters and buffs.
#include <gtest/gtest.h>

#include "engine/animation/PlayableDirector.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Booster/BoosterManager.h"
#include "game/core/Controllers/CutsceneController.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Others/BuffIconManager.h"
#include "game/core/Others/CutsceneAssistant.h"
#include "game/core/Others/CutsceneEnvironment.h"
#include "game/core/Others/ThunderStrikeScript.h"
#include "game/core/Others/WeatherEffectController.h"
#include "game/ui/Booster/BoosterSlot.h"
#include "game/ui/Tutorial/CutsceneTransitionPanel.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Flashlight/EntityAudio.h"
#include "tests/content/GameSceneFixture.h"

namespace {

using Tarnwick::GameController;

// Adds one helper to the scene fixture: it starts the game and hands back the hub that each test
// digs its objects out of.
class WeatherEventsContentTest : public testsupport::GameSceneFixture {
protected:
    // A failed start is recorded by EXPECT, which doesn't leave the function, and hub is returned
    // either way. That is why each test asserts the pointer before it follows it.
    GameController* RunToGame() {
        EXPECT_TRUE(StartGame(25, 0.2, 0.05f));
        return hub;
    }
};

TEST_F(WeatherEventsContentTest, EachWeatherHasAnEffectOnTheCameraAndTheStormABoltWithADisabledBox) {
    GameController* hub = RunToGame();
    ASSERT_NE(hub, nullptr);
    auto* weather = hub->_weatherEffectController.get();
    ASSERT_NE(weather, nullptr);
    EXPECT_EQ(weather->cameraForUsing.get(), engine::Camera::main()) << "set by the start-up";
    // The ASSERT on the entry ends the test before the next line would call isPlaying() through an
    // empty one. An effect must be authored for each of the three types, but none may be running
    // yet.
    for (WeatherType type : {WeatherType::Rainy, WeatherType::Snowy, WeatherType::Stormy}) {
        ASSERT_TRUE(weather->weatherEffects[type]) << ToString(type);
        EXPECT_FALSE(weather->weatherEffects[type]->isPlaying()) << ToString(type);
    }
    auto* thunder = weather->thunder.get();
    ASSERT_NE(thunder, nullptr);
    // All four parts are asserted together because the lines below follow the hitbox and the audio
    // without checking them again.
    ASSERT_TRUE(thunder->lightningHitbox && thunder->lightning && thunder->mainLightningEffect && thunder->lightningAudio);
    EXPECT_TRUE(thunder->lightningHitbox->isTrigger());
    // The box is there from the start but switched off, so its geometry can be read here without
    // it being live.
    EXPECT_FALSE(thunder->lightningHitbox->enabled());
    // From the ground's origin to above the player.
    const auto& box = *thunder->lightningHitbox;
    // Half the height either side of the centre gives the two ends. A centre of y = 2 with a
    // height of 4 runs from 0 to 4, which passes both checks.
    EXPECT_FLOAT_EQ(box.center().y - box.size().y / 2, 0.0f);
    EXPECT_GT(box.center().y + box.size().y / 2, 2.5f);
    EXPECT_FALSE(thunder->lightningAudio->attackAudio.empty());
    EXPECT_TRUE(thunder->lightningAudio->_audioClips.at(Tarnwick::SoundType::thunderStrike));
    auto* audio = Tarnwick::AudioManager::Instance();
    ASSERT_TRUE(audio && audio->_rainSound);
    EXPECT_TRUE(audio->_rainSound->clip());
    // The clip is in place while the source is muted, so the rain is ready but unheard.
    EXPECT_TRUE(audio->_rainSound->mute());
}

TEST_F(WeatherEventsContentTest, EveryEventHasItsInactiveCutsceneWithADeeperCamera) {
    GameController* hub = RunToGame();
    ASSERT_NE(hub, nullptr);
    auto* cutscenes = hub->_cutsceneController.get();
    ASSERT_NE(cutscenes, nullptr);
    engine::Camera* main = engine::Camera::main();
    ASSERT_NE(main, nullptr);
    int total = 0;
    // Walks the enum by number, so it relies on the seven events holding the values 1 to 7 without
    // a gap. An event added later is not looked at until this bound and the total below are
    // raised.
    for (int e = 1; e <= 7; ++e) {
        auto event = static_cast<SpecialEvent>(e);
        const auto& list = cutscenes->cutscenes[event];
        // Six events have one cutscene and CultistAttack has two, which makes the total of 8
        // checked after the loop.
        ASSERT_EQ(list.size(), event == SpecialEvent::CultistAttack ? 2u : 1u) << ToString(event);
        for (const auto& cs : list) {
            ASSERT_TRUE(cs) << ToString(event);
            ++total;
            EXPECT_FALSE(cs->gameObject()->activeSelf());
            ASSERT_TRUE(cs->cutscenePlayer && cs->cutsceneCamera);
            // Unscaled time lets a cutscene run on while the time scale is 0. A director on scaled
            // time would stand still then and never reach its end.
            EXPECT_EQ(cs->cutscenePlayer->timeUpdateMode(), engine::DirectorUpdateMode::UnscaledGameTime);
            // With None the director stops by itself and tells its stopped listeners. With Hold it
            // would keep playing on the last frame.
            EXPECT_EQ(cs->cutscenePlayer->extrapolationMode(), engine::DirectorWrapMode::None);
            EXPECT_GE(cs->cutscenePlayer->duration(), 4.0);
            EXPECT_LE(cs->cutscenePlayer->duration(), 6.0);
            // Strictly deeper: a cutscene camera with the same depth as the main one fails.
            EXPECT_GT(cs->cutsceneCamera->depth(), main->depth());
            EXPECT_NE(cs->gameObject()->GetComponent<Hollowmere::CutsceneEnvironment>(), nullptr);
        }
    }
    EXPECT_EQ(total, 8);
    ASSERT_NE(UIMainManager::Instance(), nullptr);
    EXPECT_TRUE(UIMainManager::Instance()->cutsceneTransitionPanel) << "the cover the controller waits for";
}

TEST_F(WeatherEventsContentTest, TheBoosterRowsAndTheBuffIconAreSetUp) {
    GameController* hub = RunToGame();
    ASSERT_NE(hub, nullptr);
    auto* boosters = hub->_boosterManager.get();
    ASSERT_NE(boosters, nullptr);
    // The exact size is asserted first, since the loop indexes the three rows directly.
    ASSERT_EQ(boosters->availableBoosters.size(), 3u);
    // The order counts as well as the content: row i must refer to a slot of type order[i].
    const BoosterType order[] = {BoosterType::SpeedBooster, BoosterType::HungerBooster, BoosterType::ExtraWoodBooster};
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(boosters->availableBoosters[i].slotRef);
        EXPECT_EQ(boosters->availableBoosters[i].slotRef->slotBoosterType, order[i]);
        EXPECT_EQ(boosters->availableBoosters[i].startingDuration, 300);
    }
    auto* player = hub->_pThirdPersonController.get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->buffIconManager);
    auto* buffs = player->buffIconManager.get();
    ASSERT_TRUE(buffs->buffIcons[BuffIconType::SpeedBuff_BoostPad]);
    // The icon and the text holder both start inactive. Only their own flags are read, so an
    // inactive parent would not make these checks pass.
    EXPECT_FALSE(buffs->buffIcons[BuffIconType::SpeedBuff_BoostPad]->activeSelf());
    ASSERT_TRUE(buffs->buffDurationTextHolder && buffs->buffDurationText);
    EXPECT_FALSE(buffs->buffDurationTextHolder->activeSelf());
}

}  // namespace
