/*
 * Shows isSelected in two ways: the marker object and a green or yellow sprite.
 */
#include "game/ui/OutfitPanel/SelectAvaBtn.h"

#include "engine/core/GameObject.h"
#include "game/ui/Panels/PanelServices.h"

void SelectAvaBtn::SetState() {
    if (select) select->SetActive(isSelected);
    if (SpriteBtn) SpriteBtn->SetSprite(panels::ButtonSprite(isSelected ? ButtonSettingType::Green : ButtonSettingType::Yellow_two));
}
