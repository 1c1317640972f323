/*
 * Switches the overlay's own object on and off, testing its state first because LoadingScene calls
 * in every frame.
 */
#include "game/core/UI/NetworkErrorPanel2.h"

#include "engine/core/GameObject.h"

void NetworkErrorPanel2::SetShow() {
    if (!IsActive) gameObject()->SetActive(true);
}

void NetworkErrorPanel2::SetHide() {
    if (gameObject()->activeInHierarchy()) gameObject()->SetActive(false);
}

void NetworkErrorPanel2::OnTap() { gameObject()->SetActive(false); }
