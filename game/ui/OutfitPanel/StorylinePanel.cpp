/*
 * Closing sets viewedStory in the profile, if there is one, and then hides the panel.
 */
#include "game/ui/OutfitPanel/StorylinePanel.h"

#include "game/ui/Panels/PanelServices.h"

void StorylinePanel::SetInfo() {
    panels::BindOnly<StorylinePanel>(closeBtn, this, [](StorylinePanel& p) {
        if (Tarnwick::PlayerProfiles* profile = panels::Profile()) profile->viewedStory = true;
        p.Hide();
    });
}
