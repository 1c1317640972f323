#pragma once
// The game scene's weather effects, lightning, cutscenes, boosters and buff icon.

namespace Tarnwick {
class GameController;
}

namespace content {

// Builds under the hub's weather, cutscene and booster managers and on the player; run after
// the player, the camera rig, the audio and the UI root exist.
void BuildWeatherAndEvents(Tarnwick::GameController& hub);

}  // namespace content
