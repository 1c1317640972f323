/*
 * Turns the banner off while the story popup is up and back on at close.
 */
#include "game/ui/OutfitPanel/LineStoryPanel.h"

#include "game/ui/Panels/PanelServices.h"

void LineStoryPanel::Open() {
    panels::Banner(false);
    Show();
}

void LineStoryPanel::Close() {
    panels::ClickSound();
    panels::Banner(true);
    Hide();
}
