#pragma once
// The game scene's weather effects, lightning, cutscenes, boosters and buff icon.

class UIMainManager;

namespace Tarnwick {
class GameController;
}

namespace content {

// Builds under the hub's weather, cutscene and booster managers, on the player and, for the
// panels the interface lacks, under the UI root; run after the player, the camera rig, the
// audio and the UI root exist.
void BuildWeatherAndEvents(Tarnwick::GameController& hub, UIMainManager* ui);

}  // namespace content
