/*
 * ChangeButton slides the handle to the end that matches the new state, and Finish then sets the
 * labels and the track's picture. With no handle or track to move, Finish runs at once, so the
 * state still shows.
 */
#include "game/ui/Setting/ButtonSetting.h"

#include "game/core/Configs/ButtonSettingType.h"
#include "game/core/Managers/GameManager.h"

void ButtonSetting::ChangeButton(bool isOn) {
    engine::RectTransform* handle = rectHandle.get();
    engine::RectTransform* track = rectButton.get();
    // A flip during the slide replaces it: the earlier end must not land after the later one.
    slide_.Kill();
    if (!handle || !track) {
        Finish(isOn);
        return;
    }
    const float trackWidth = track->rect().width, handleWidth = handle->rect().width;
    // Offsets are measured from the track's centre. A track 100 wide with a handle 40 wide gives
    // 50 - 20 = 30 for on and -(100 - 40) / 2 = -30 for off.
    const float end = isOn ? trackWidth / 2 - handleWidth / 2 : -(trackWidth - handleWidth) / 2;
    engine::Vector2 p = handle->anchoredPosition();
    // The slide starts from the opposite end wherever the handle was, so showing an unchanged
    // state also plays the full slide.
    handle->SetAnchoredPosition({-end, p.y});
    engine::Ref<ButtonSetting> self(this);
    engine::Ref<engine::RectTransform> h(handle);
    slide_ = engine::Tween::To<float>([h] { return h ? h->anchoredPosition().x : 0.f; },
                                      [h](float x) {
                                          if (h) h->SetAnchoredPosition({x, h->anchoredPosition().y});
                                      },
                                      end, kSlideSeconds)
                 .SetEase(engine::Ease::Linear)
                 .SetUpdate(true)
                 .SetTarget(this)
                 .OnComplete([self, isOn] {
                     if (self) self->Finish(isOn);
                 });
}

void ButtonSetting::Finish(bool isOn) {
    if (textOn) textOn->SetActive(isOn);
    if (textOff) textOff->SetActive(!isOn);
    if (engine::Image* image = imageButton.get()) {
        Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
        const ButtonSettingType type = isOn ? ButtonSettingType::SettingOn : ButtonSettingType::SettingOff;
        if (gm) {
            const auto& buttons = gm->data.spriteCollection.buttons;
            // Without a matching picture in the collection the old one stays, though the labels
            // have already changed.
            if (auto it = buttons.find(type); it != buttons.end()) image->SetSprite(it->second);
        }
    }
}

void ButtonSetting::OnDestroy() { slide_.Kill(); }
