#pragma once
// The world-space bar above the fire: level, fuel, requirement and a fill of fuel over
// requirement. It fades in while the player is in the zone and freezes for 3 s at a level-up.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class CampfireProgressBar : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> currentCanvas;
    engine::Ref<engine::Text> campfireCurrentLevel_Text;
    engine::Ref<engine::Text> campfireCurrentExp_Text;
    engine::Ref<engine::Text> campfireRequiredExpForNextLevel_Text;
    engine::Ref<engine::Image> campfireProgressBar;
    float rotationSpeed = 10;  // not used
    int campfireCurrentLevel = 0;
    int campfireCurrentExp = 0;
    int campfireNextLevelExpRequirement = 0;
    bool pauseAnimation = false;
    engine::Vector3 turnDirection;      // not used
    engine::Quaternion turnRotation;    // not used
    engine::Coroutine delayAnimationRoutine;
    engine::Tween progressBarFillAnimation;
    engine::Tween progressBarFadeAnimation;

    // skipUpdatingData false: a new value, stored and shown unless frozen. True: shown only (the
    // replay after a freeze).
    void UpdateCampfireCurrentExp(int currentExp, bool skipUpdatingData);
    void UpdateCampfireNextLevelExpRequirement(int nextLevelExp, bool skipUpdatingData);
    void UpdateCampfireCurrentLevel(int currentLevel, bool skipUpdatingData);
    void FadeProgressBar(bool fadeStatus);
    void PauseAnimation();

    // Fuel over requirement; a requirement of 0 or less reads as full.
    static float FillOf(int exp, int requirement);

private:
    void Replay();
    void TweenFill(float target);
    engine::Routine DelayAnimation();
    bool Frozen() const;
};
