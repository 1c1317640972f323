#pragma once
// What the progress panels reach often: the hub, the root, the ads facade, the profile, the
// click sound and the button pictures. Each returns null when its piece is absent.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "game/core/Configs/ButtonSettingType.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "packages/ads/AdManager.h"

namespace panels {

inline Tarnwick::GameController* Hub() { return Tarnwick::GameController::Instance(); }
inline UIMainManager* Root() { return UIMainManager::Instance(); }
inline Vantor::Ads::AdManager* Ads() { return Vantor::Ads::AdManager::Instance(); }
inline Tarnwick::PlayerProfiles* Profile() {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    return gm ? gm->PlayerProfile() : nullptr;
}
inline Tarnwick::pThirdPersonController* Player() {
    Tarnwick::GameController* hub = Hub();
    return hub ? hub->_pThirdPersonController.get() : nullptr;
}
inline void ClickSound() {
    if (Tarnwick::AudioManager* audio = Tarnwick::AudioManager::Instance()) audio->PlaySound(Tarnwick::SoundType::buttonClick);
}
inline void Banner(bool show) {
    if (Vantor::Ads::AdManager* ads = Ads()) {
        if (show)
            ads->Show(Vantor::Ads::AdsType::Banner, nullptr, "");
        else
            ads->Hide(Vantor::Ads::AdsType::Banner);
    }
}
// The button picture of the sprite collection, or empty.
inline std::string ButtonSprite(ButtonSettingType type) {
    Tarnwick::GameManager* gm = Tarnwick::GameManager::Instance();
    if (!gm) return {};
    const auto& buttons = gm->data.spriteCollection.buttons;
    auto it = buttons.find(type);
    return it == buttons.end() ? std::string() : it->second;
}
inline void ShopCamera(bool shop) {
    Tarnwick::GameController* hub = Hub();
    if (!hub || !hub->CameraController_) return;
    if (shop)
        hub->CameraController_->SwitchCameraShop();
    else
        hub->CameraController_->SwitchThirdPersionCamera();
}
// Binds a button to one action, replacing what it did; the action runs while `owner` lives.
template <class T>
void BindOnly(const engine::Ref<engine::Button>& button, T* owner, std::function<void(T&)> action) {
    engine::Button* b = button.get();
    if (!b) return;
    engine::Ref<T> self(owner);
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener([self, action = std::move(action)] {
        if (T* p = self.get()) action(*p);
    });
}

}  // namespace panels
