/*
 * Plays the loop on enable and pauses it on disable, until destruction sets `killed_` and neither
 * call touches the animation again.
 */
#include "game/player/Item/UI/DisableAnimBtn.h"

namespace Tarnwick {

void DisableAnimBtn::OnEnable() {
    if (engine::UiAnimation* a = anim.get(); a && !killed_ && a->enabled()) a->Play();
}

void DisableAnimBtn::OnDisable() {
    if (engine::UiAnimation* a = anim.get(); a && !killed_ && a->enabled()) a->Pause();
}

void DisableAnimBtn::OnDestroy() {
    if (engine::UiAnimation* a = anim.get()) a->Pause();
    killed_ = true;
}

}  // namespace Tarnwick
