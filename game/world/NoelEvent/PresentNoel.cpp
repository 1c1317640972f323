/*
 * Waits for the Christmas event record while enabled, plays the opening and starts a coroutine
 * that closes the present and switches its object off.
 */
#include "game/world/NoelEvent/PresentNoel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/Controllers/GameController.h"
#include "packages/core/EventManager/EventManager.h"

void PresentNoel::OnEnable() {
    // The flag keeps registration and removal paired, so a repeated OnEnable cannot make one
    // record open the present twice.
    if (listening_) return;
    Ostrel::Core::EventManager::Instance().AddListener<ChangeNoelEvent>(this, &PresentNoel::SetAnim);
    listening_ = true;
}

void PresentNoel::OnDisable() {
    if (!listening_) return;
    Ostrel::Core::EventManager::Instance().RemoveListener<ChangeNoelEvent>(this, &PresentNoel::SetAnim);
    listening_ = false;
}

void PresentNoel::SetAnim(ChangeNoelEvent&) {
    // The hub's switch decides, not the record.
    Tarnwick::GameController* hub = Tarnwick::GameController::Instance();
    if (!hub || !hub->isNoelEvent) return;
    if (anim) anim->SetBool("isOpen", true);
    engine::Debug::Log("open");
    StartCoroutine(CloseLater());
}

engine::Routine PresentNoel::CloseLater() {
    co_await engine::WaitForSeconds{3.0f};
    // Cleared while the object is still active, so isOpen is not left set for its next showing.
    if (anim) anim->SetBool("isOpen", false);
    gameObject()->SetActive(false);
}
