#pragma once
// An animated on/off switch: the handle slides to the track's right end when on, to its left
// end when off, on real time (the settings are shown while the game is paused); at the end the
// labels and the track's sprite follow.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class ButtonSetting : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> textOn;
    engine::Ref<engine::GameObject> textOff;
    engine::Ref<engine::RectTransform> rectButton;
    engine::Ref<engine::RectTransform> rectHandle;
    engine::Ref<engine::Image> imageButton;

    static constexpr float kSlideSeconds = 0.2f;

    virtual void ChangeButton(bool isOn);
    void OnDestroy() override;

private:
    void Finish(bool isOn);
    engine::Tween slide_;
};
