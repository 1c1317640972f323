/*
 * Holds the icon table, the countdown text and the state of the one running buff. Event listening
 * lasts from OnEnable to OnDisable, and the public TurnOnIcon_byID overloads can show an icon
 * without an event.
 */
#pragma once
// The player's timed buffs: the effect, the icon and a countdown text above the player.
// One buff runs at a time; nothing is saved.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/TextMesh.h"
#include "engine/routine/Routine.h"
#include "game/core/Event/BuffType.h"
#include "game/core/Event/RegisterBuffDurationForTracking.h"
#include "game/core/Item/GameEnum.h"

#define GAME_BUFF_ICON_TYPE_MEMBERS(X) X(SpeedBuff_BoostPad, 0)
GAME_ENUM(BuffIconType, std::uint8_t, GAME_BUFF_ICON_TYPE_MEMBERS);
#undef GAME_BUFF_ICON_TYPE_MEMBERS

class BuffIconManager : public engine::Component {
public:
    std::map<BuffIconType, engine::Ref<engine::GameObject>> buffIcons;
    engine::Ref<engine::GameObject> buffDurationTextHolder;
    engine::Ref<engine::TextMesh> buffDurationText;
    // The icon last switched on. It stays set after that icon is hidden, so its active state is
    // checked before use.
    engine::Ref<engine::GameObject> tempIconRef;
    // Starts out as SpeedBuff, so the first speed buff counts as the same type; it still starts
    // because no countdown is running.
    BuffType currentlyActiveBuffType = BuffType::SpeedBuff;
    BuffIconType currentlyActiveIconType = BuffIconType::SpeedBuff_BoostPad;
    // Seconds left, lowered by BuffClock and overwritten when a buff is registered again.
    int buffDuration = 0;
    int hour = 0, minute = 0, seconds = 0;
    engine::Coroutine buffDurationRoutine;
    const float waitForOneSec = 1.0f;

    void OnEnable() override;
    void OnDisable() override;

    virtual void Init();
    void ProcessBuff(RegisterBuffDurationForTracking& e);
    void HandleChangingBuffStatus(BuffType buffType, bool status);
    void ChangeBuffClockState(bool newState);
    // False as soon as the countdown ends, since BuffClock clears the handle before it switches
    // the buff off.
    bool BuffClockRunning() const { return static_cast<bool>(buffDurationRoutine); }

    void TurnOnIcon_byID(BuffIconType iconType);
    void TurnOnIcon_byID(BuffIconType iconType, int durationInGameHours);
    void TurnOnIcon_byID(BuffIconType iconType, float durationInGameHours);
    void TurnOffIcon_byID(BuffIconType iconType);
    void HandleTurningOnBuffIcon(BuffType buffType, bool status);
    void HandleTurningOffBuffIcon(BuffType buffType);

    // The countdown text for a number of seconds.
    std::string ProcessTimeText(int s);

private:
    void RefreshAllIcons();
    void ProcessBuffIcon_Activate(BuffIconType iconType);
    void ProcessBuffIcon_Deactivate(BuffIconType iconType);
    void ShowText();
    engine::Routine BuffClock();
};

