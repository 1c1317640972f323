#pragma once
// The survivor, its six body models, the camera rig, the movement stick and look pad, and the
// campfire's near trigger.
#include <memory>

#include "game/core/Configs/PlayerType.h"

namespace engine {
struct RuntimeAnimatorController;
class Transform;
}
class CampfireScript;
class UIMainManager;
namespace Tarnwick {
class GameController;
class PlayerSkin;
class pThirdPersonController;
}

namespace content {
struct MapData;

// The animator controller of the player's bodies: the parameters the animation state writes,
// with Idle, Move and Jump states.
std::shared_ptr<const engine::RuntimeAnimatorController> PlayerAnimatorController();
// Flat-coloured materials under the names of the material collection.
void RegisterOutfitMaterials();
// One body model under `parent`: a capsule torso, a sphere head, the separate face for the outfits
// that use it, the hands and the outfit parts; the player's when `owner` is set, else a bot's.
Tarnwick::PlayerSkin* AddBodyModel(engine::Transform* parent, PlayerType type, Tarnwick::pThirdPersonController* owner);
void BuildPlayer(Tarnwick::GameController& hub, const MapData& map);
void BuildCameraRig(Tarnwick::GameController& hub);
// The head-up canvas with the stick "Move" and the look pad on the right half; needs the UI root.
void BuildPlayerHud(UIMainManager* ui);
void BuildCampfireProximity(CampfireScript* campfire);

}  // namespace content
