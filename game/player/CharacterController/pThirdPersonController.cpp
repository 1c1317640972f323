/*
 * Drives the player's body once per tick and holds the set-up, speed bonuses and hand items that
 * feed it. Jumping and gravity set _verticalVelocity, the ground probe refreshes Grounded, and the
 * movement step spends both the blended _speed and that velocity in one controller move. Snow, the
 * stats update, the animator writes and the item highlight follow, even when movement is held.
 * Hand changes are passed on to the skins and to PlayerElements.
 */
#include "game/player/CharacterController/pThirdPersonController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "game/core/Controllers/GameController.h"
#include "game/core/Item/IdConverter.h"
#include "game/core/Item/Item.h"
#include "game/core/Managers/AudioManager.h"
#include "game/core/Managers/GameManager.h"
#include "game/core/Others/BuffIconManager.h"
#include "game/player/CharacterController/MoveBlend.h"
#include "game/player/CharacterController/PlayerSight.h"
#include "game/player/CharacterController/SpeedBlend.h"
#include "game/player/CharacterController/pThirdPersonAction.h"
#include "game/player/PlayerInventory/PlayerInventory.h"
#include "game/player/Skin/PlayerSkin.h"
#include "game/ui/Guidance/ScrollingArrow.h"
#include "game/ui/UIMainManager/UIMainManager.h"
#include "game/world/Campfire/CampfireScript.h"
#include "game/world/Flashlight/FakeShadow.h"

namespace Tarnwick {

namespace {
// Compared with a squared length, so stick deflections shorter than 0.00001 count as no input.
constexpr float kNoInputSqr = 1e-10f;

GameController* Hub() { return GameController::Instance(); }

// Whether an id belongs to the family its item type names; a saved or authored pair that does
// not would otherwise throw in the middle of a set-up.
bool FitsFamily(ItemType type, GlobalItemID id) {
    // None fits each family, so a hand can be emptied whatever type comes with it.
    if (id == GlobalItemID::None) return true;
    switch (type) {
        case ItemType::Weapon: return IdConverter::IsWeaponID(id);
        case ItemType::Food: return IdConverter::IsFoodID(id);
        case ItemType::Fuel: return IdConverter::IsFuelID(id);
        case ItemType::Trading: return IdConverter::IsTradingItemID(id);
        // Types without a case of their own pass unchecked.
        default: return true;
    }
}
}  // namespace

pThirdPersonController::~pThirdPersonController() = default;

void pThirdPersonController::Awake() {
    // The scene wires these; a bare object finds its companions itself.
    if (!_pThirdPersonAction) _pThirdPersonAction = GetComponent<pThirdPersonAction>();
    if (!_controller) _controller = GetComponent<engine::CharacterController>();
    if (!_input) _input = GetComponent<engine::MovementInputs>();
    if (!playerElements) playerElements = GetComponent<PlayerElements>();
    if (!_playerSight) _playerSight = GetComponentInChildren<PlayerSight>(true);
    // Inactive skins are included because SetPlayerType switches off the models that do not match.
    if (_playerSkin.empty())
        for (PlayerSkin* skin : GetComponentsInChildren<PlayerSkin>(true)) _playerSkin.emplace_back(skin);
}

void pThirdPersonController::OnEnable() { TickableBehaviour::OnEnable(); }
void pThirdPersonController::OnDisable() { TickableBehaviour::OnDisable(); }

// The tick's dt argument is not used; the steps read Time::deltaTime() themselves.
void pThirdPersonController::OnTickableUpdated(float) {
    pThirdPersonAction* action = _pThirdPersonAction.get();
    GameController* hub = Hub();
    // While dead, stunned or with a vehicle controller set, neither gravity nor the probe runs, so
    // _verticalVelocity and Grounded keep their last values.
    const bool held = action && (action->_IsDie || action->_IsStunned);
    if (!held && !(hub && hub->_vehicleController)) {
        // The jump step sees the Grounded value of the previous probe, while the move below
        // already uses this tick's vertical velocity.
        JumpAndGravity();
        GroundedCheck();
        MoveJoystick();
    }
    UpdateSnow();
    if (PlayerElements* e = playerElements.get()) e->UpdateState();
    // Runs after movement so that the _IsMove written there reaches the animators in the same
    // tick.
    if (action) action->SetAnimation();
    SelectNearestItem();
}

// ---- Jump, gravity and the ground ----

void pThirdPersonController::JumpAndGravity() {
    if (Grounded) {
        // Held at a small downward speed to keep the body pressed to the ground instead of
        // gathering fall speed. With Gravity at -10 and a 0.02 s frame it leaves this method at
        // -2.2. Positive values are spared, or a take-off would be cancelled while the probe still
        // reports ground.
        if (_verticalVelocity < 0) _verticalVelocity = -2.0f;
        if (_input && _input->jump) {
            if (auto* action = _pThirdPersonAction.get()) action->_IsJump = true;
            if (fakeShadow) fakeShadow->TurnOffShadow();
            StartCoroutine(LandingRoutine());
            // Take-off speed for a wanted height, v = sqrt(-2 * g * h): height 1.2 with gravity
            // -10 gives sqrt(24), about 4.9. The clamp to 0 keeps a non-negative gravity setting
            // from producing a NaN.
            const float lift = _PlayerConfig.JumpHeight * -2.0f * _PlayerConfig.Gravity;
            StartCoroutine(DelayedTakeOff(std::sqrt(std::max(0.0f, lift))));
            // Consumed here; left raised, the next grounded tick would start the jump again.
            _input->jump = false;
            if (AudioManager* audio = AudioManager::Instance()) audio->PlaySound(SoundType::jump);
        }
    } else if (_input) {
        _input->jump = false;  // a press in the air is dropped, not kept for the landing
    }
    _verticalVelocity += _PlayerConfig.Gravity * engine::Time::deltaTime();
}

engine::Routine pThirdPersonController::DelayedTakeOff(float velocity) {
    co_await engine::WaitForSecondsRealtime{0.16f};
    // Assigned, not added, so the downward speed held during the wait does not shorten the jump.
    _verticalVelocity = velocity;
}

engine::Routine pThirdPersonController::LandingRoutine() {
    // The probe still reports ground until the delayed take-off lifts the body. Without this wait
    // the condition below would hold at once and end the jump pose before it began.
    co_await engine::WaitForSeconds{0.25f};
    co_await engine::WaitUntil{[this] { return Grounded; }};
    if (auto* action = _pThirdPersonAction.get()) action->_IsJump = false;
    if (fakeShadow) fakeShadow->TurnOnShadow();
}

void pThirdPersonController::GroundedCheck() {
    const engine::Vector3 p = transform()->position();
    // A positive offset lowers the centre: a body at height 1 with offset 0.2 is probed around
    // height 0.8.
    const engine::Vector3 centre(p.x, p.y - _GroundCheckConfig.GroundedOffset, p.z);
    const int count =
        engine::Physics::OverlapSphere(centre, _GroundCheckConfig.GroundedRadius, _groundHits,
                                       static_cast<int>(_GroundCheckConfig.GroundLayers),
                                       engine::QueryTriggerInteraction::Ignore);
    // Just the count matters, so the two-slot hit buffer is enough. Triggers were ignored above,
    // which keeps pick-up ranges and similar volumes from counting as ground.
    Grounded = count > 0;
    GameController* hub = Hub();
    // A one-shot request, served at the next probe and then cleared even when there is no hub.
    if (allowPetRelocation) {
        if (hub) hub->RelocateAllPets();
        allowPetRelocation = false;
    }
    // Starts out true, so the equipped pet and vehicle are restored from the first probe and not
    // again unless the flag is raised anew.
    if (startupCheck) {
        UIMainManager* ui = UIMainManager::Instance();
        if (ui && ui->bagPanel) ui->bagPanel->CheckEquippedPetStartup();
        StartCoroutine(StartupVehicleRestore());
        startupCheck = false;
    }
}

engine::Routine pThirdPersonController::StartupVehicleRestore() {
    // The UI is looked up after the wait, so no pointer to it is held across that second.
    co_await engine::WaitForSeconds{1.0f};
    UIMainManager* ui = UIMainManager::Instance();
    if (ui && ui->bagPanel) ui->bagPanel->CheckEquippedVehicleStartup();
}

// ---- Joystick movement ----

engine::Joystick* pThirdPersonController::MoveStick() {
    if (engine::Joystick* stick = _moveStick.get()) return stick;
    // Found once; looked up again only while there is none (a list of the enabled sticks).
    for (engine::Joystick* stick : engine::Joystick::Active())
        if (stick->gameObject()->name() == JOYSTICK_MOVE) {
            _moveStick = stick;
            return stick;
        }
    return nullptr;
}

void pThirdPersonController::MoveJoystick() {
    // Without an enabled stick of the right name, _input->move keeps whatever it holds and still
    // steers the body.
    if (_input)
        if (engine::Joystick* stick = MoveStick()) _input->move = engine::Vector2(stick->Horizontal(), stick->Vertical());
    if (holdingGun)
        MoveWithGun();
    else
        Move();
}

engine::Camera* pThirdPersonController::MainCamera() const {
    GameController* hub = Hub();
    // Null when the hub or its camera is missing; StrafeMove then falls back to the world axes.
    return hub && hub->CameraController_ ? hub->CameraController_->MainCamera_.get() : nullptr;
}

// Callers must have checked _input, which is dereferenced here. Without input the target is 0, so
// the body slows down instead of stopping dead. At full deflection with target 5, rate 10 and a
// 0.02 s frame, the speed goes from 0 to 1, then to 1.8.
float pThirdPersonController::BlendSpeed(bool hasInput) {
    const float dt = engine::Time::deltaTime();
    BlendMoveSpeed(_speed, hasInput ? playerCurrentSpeed() : 0.0f, *_input, _PlayerConfig.SpeedChangeRate, dt);
    return dt;
}

void pThirdPersonController::Move() {
    if (!_input || !_controller) return;
    const bool hasInput = _input->move.sqrMagnitude() >= kNoInputSqr;
    const float dt = BlendSpeed(hasInput);
    engine::Transform* t = transform();
    if (hasInput) {
        // x comes first in atan2 so that the angle is measured from forward: a stick pushed right,
        // (1, 0), gives 90 degrees, and a camera yaw of 30 makes it 120.
        _targetRotation = std::atan2(_input->move.x, _input->move.y) * engine::Mathf::Rad2Deg + moveblend::CameraYaw();
        const float yaw = engine::Mathf::SmoothDampAngle(t->eulerAngles().y, _targetRotation, _rotationVelocity,
                                                         _PlayerConfig.RotationSmoothTime, engine::Mathf::Infinity, dt);
        t->SetRotation(engine::Quaternion::Euler(0, yaw, 0));
    }
    // Travel follows the target heading at once while the visible yaw is smoothed towards it. The
    // heading outlives the input, so a body that is slowing down keeps its last direction.
    const engine::Vector3 heading = engine::Quaternion::Euler(0, _targetRotation, 0) * engine::Vector3::forward();
    // Horizontal and vertical motion go into one call. Speed 5 and vertical velocity -2 over 0.02
    // s move the body 0.1 ahead and 0.04 down.
    _controller->Move(heading.normalized() * (_speed * dt) + engine::Vector3(0, _verticalVelocity * dt, 0));
    if (auto* action = _pThirdPersonAction.get()) action->_IsMove = hasInput;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayFootStep(hasInput);
}

void pThirdPersonController::MoveWithGun() {
    if (!_input || !_controller) return;
    const bool hasInput = _input->move.sqrMagnitude() >= kNoInputSqr;
    const float dt = BlendSpeed(hasInput);
    // Keeping the returned yaw lets Move() carry on from the aimed direction once the gun is put
    // away.
    _targetRotation = StrafeMove(*transform(), *_controller, MainCamera(), _input->move, hasInput, _speed, _verticalVelocity,
                                 _rotationVelocity, _PlayerConfig.RotationSmoothTime, _targetRotation, dt);
    if (auto* action = _pThirdPersonAction.get()) action->_IsMove = hasInput;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayFootStep(hasInput);
}

// ---- Snow and the highlight ----

void pThirdPersonController::UpdateSnow() {
    GameController* hub = Hub();
    bool wanted = false;
    // The event turns snow on everywhere; otherwise it depends on standing inside IceLand, and
    // without a hub it is off.
    if (hub && hub->isNoelEvent)
        wanted = true;
    else if (hub && hub->IceLand)
        wanted = hub->IceLand->IsInside(transform()->position());
    // The object is switched on a change alone, so _lastState has to match its real state; SetInfo
    // resets the two together for that reason.
    if (wanted == _lastState) return;
    _lastState = wanted;
    if (Snowvy) Snowvy->SetActive(wanted);
}

void pThirdPersonController::SetLoot(bool shown) {
    UIMainManager* ui = UIMainManager::Instance();
    if (!ui || !ui->inGamePanel || !ui->inGamePanel->btnLoot) return;
    engine::GameObject* button = ui->inGamePanel->btnLoot->gameObject();
    // Called every tick by the item selection, so the button is touched just when its state
    // differs.
    if (button->activeSelf() != shown) button->SetActive(shown);
}

void pThirdPersonController::SelectNearestItem() {
    PlayerSight* sight = _playerSight.get();
    if (!sight) return;
    // A pooled item is switched off without a trigger exit: drop what is gone or off, so the
    // loot button never offers it again.
    auto gone = [](const engine::Ref<Item>& r) { return !r || !r->gameObject()->activeInHierarchy(); };
    std::erase_if(sight->_itemsInRange, gone);
    // The selection is a reference of its own and needs the same test as the list. UnSelected is
    // called if the object still exists, as for a pooled item that was merely switched off.
    if (_currentSelected && gone(_currentSelected)) {
        if (Item* old = _currentSelected.get()) old->UnSelected();
        _currentSelected.Reset();
    }
    auto& items = sight->_itemsInRange;
    if (items.empty()) {
        SetLoot(false);
        return;
    }
    const engine::Vector3 here = transform()->position();
    Item* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : items) {
        Item* item = ref.get();
        const float d = engine::Vector3::Distance(here, item->transform()->position());
        // The strict comparison keeps the earlier entry on a tie: distances 3, 1.5 and 1.5 select
        // the second item. An item listed twice therefore does no harm.
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    // Acts on a change of nearest item, so the highlight is not set again each tick, and the old
    // one is cleared before the new one shows.
    if (best && best != _currentSelected.get()) {
        if (Item* old = _currentSelected.get()) old->UnSelected();
        best->IsSelected();
        _currentSelected = best;
    }
    SetLoot(static_cast<bool>(_currentSelected));
}

const std::vector<engine::Ref<Item>>* pThirdPersonController::_itemsInRange() const {
    PlayerSight* sight = _playerSight.get();
    // Points into the live list, which triggers and SelectNearestItem change; a caller must not
    // hold iterators across a tick. Null means there is no sight component.
    return sight ? &sight->_itemsInRange : nullptr;
}

// ---- Set-up ----

void pThirdPersonController::SetInfo() {
    if (_scrollingArrow) _scrollingArrow->gameObject()->SetActive(false);
    if (_shieldFx) _shieldFx->SetActive(false);
    if (_energyNovaFx) _energyNovaFx->SetActive(false);
    if (auto* action = _pThirdPersonAction.get())
        if (action->_stunFx) action->_stunFx->SetActive(false);
    GameManager* gm = GameManager::Instance();
    // Read before the call below, which writes its id back to the profile; otherwise the hand's
    // old value would overwrite the saved one.
    if (gm && gm->PlayerProfile()) currItemLH = gm->PlayerProfile()->CurrleftHand;
    CustomItemOnLeftHand(ItemType::Weapon, currItemLH);
    if (PlayerElements* e = playerElements.get()) e->SetInfor();
    if (buffIconManager) buffIconManager->Init();
    IsRecusingKid = false;
    UIMainManager* ui = UIMainManager::Instance();
    // Comes after the shield and the stats are set up, so the text is taken from the finished
    // values.
    if (ui && ui->infoPanel && ui->infoPanel->HP_text && playerElements)
        ui->infoPanel->HP_text->SetText(playerElements->CurrentHPText());
    if (_playerInventory) KeyNumber = _playerInventory->GetCount(GlobalItemID::Key);
    _lastState = false;
    if (Snowvy) Snowvy->SetActive(false);
}

void pThirdPersonController::SetPlayerType(PlayerType type) {
    // A type that matches no skin hides all the models.
    for (const auto& ref : _playerSkin)
        if (PlayerSkin* skin = ref.get()) skin->gameObject()->SetActive(skin->playerType == type);
}

void pThirdPersonController::SetInfoIOS(bool isIos) {
    _isIos = isIos;
    StartCoroutine(CheckIOS());
}

engine::Routine pThirdPersonController::CheckIOS() {
    // The flag is read after the wait, so two calls in one frame both apply the later value.
    co_await engine::NextFrame{};
    if (_playerIos) _playerIos->SetActive(_isIos);
    if (_isIos) engine::Debug::Log("<color=yellow>Active Player Ios</color>");
}

void pThirdPersonController::SetAnimationPlayerIOS() {
    engine::Animator* a = _playerIosAnimator.get();
    pThirdPersonAction* action = _pThirdPersonAction.get();
    if (!a || !action) return;
    const float dt = engine::Time::deltaTime();
    // Unlike SetAnimation, these ids are damped over 0.2 s and pass through the values in between.
    a->SetFloat("Blend_Idle_ID", static_cast<float>(action->_IdleId), 0.2f, dt);
    a->SetFloat("Blend_Move_ID", static_cast<float>(action->_MoveId), 0.2f, dt);
    a->SetBool("IsMove", action->_IsMove);
    a->SetBool("IsJump", action->_IsJump);
}

// ---- Requests and bonuses ----

void pThirdPersonController::OnJump() {
    // Raises a request that the next JumpAndGravity consumes: a jump on the ground, nothing in the
    // air.
    if (_input) _input->jump = true;
}

void pThirdPersonController::ApplySpeedBuff_PureBuff(bool on) {
    // The bonus comes on top of the base speed, so MoveSpeed 4 becomes 12 before other bonuses. It
    // is assigned, so repeated calls do not stack.
    _speedBonus_Buff = on ? 2.0f * _PlayerConfig.MoveSpeed : 0.0f;
    if (auto* action = _pThirdPersonAction.get())
        for (const auto& a : action->animators)
            if (a) a->SetSpeed(on ? 2.0f : 1.0f);
}

void pThirdPersonController::ApplySpeedBuff_Booster(bool on) { _speedBonus_Booster = on ? _PlayerConfig.MoveSpeed : 0.0f; }
// Pet bonuses add up, so each one needs a matching subtraction when it ends.
void pThirdPersonController::AddSpeedBuff_ForPet(float value) { _speedBonus_Pet += value; }
void pThirdPersonController::SubtractSpeedBuff_ForPet(float value) {
    // Stops at 0, so taking 5 from a bonus of 3 cannot cut into the base speed.
    _speedBonus_Pet = std::max(0.0f, _speedBonus_Pet - value);
}
// Replaces the former outfit's bonus; 0 removes it.
void pThirdPersonController::ApplySpeedBuff_ForOutfit(float value) { _speedBonus_Outfit = value; }

// ---- Hands ----

void pThirdPersonController::CustomItemOnRightHand(ItemType type, GlobalItemID id) {
    if (!FitsFamily(type, id)) {
        engine::Debug::LogErrorFormat("[pThirdPersonController] {} is not a {} item; the right hand is emptied",
                                      ToString(id), ToString(type));
        // The type is reset along with the id because both are handed to the skins below.
        type = ItemType::None;
        id = GlobalItemID::None;
    }
    currItemRH = id;
    auto skins = _playerSkin;  // a model's change may touch the list
    for (const auto& ref : skins)
        if (PlayerSkin* skin = ref.get()) skin->ActiveItemOnRightHand(type, id);
    // Starts at 0 so that swapping a weapon for food or an empty hand clears the previous weapon's
    // damage.
    float bonus = 0;
    if (type == ItemType::Weapon && id != GlobalItemID::None)
        if (GameManager* gm = GameManager::Instance())
            if (const RawWP* row = gm->GetWeaponData(id)) bonus = row->Damage;
    if (PlayerElements* e = playerElements.get()) e->_damageBonus = bonus;
}

void pThirdPersonController::CustomItemOnLeftHand(ItemType type, GlobalItemID id) {
    // The id is tested against the weapon family whatever type was passed; the type itself goes
    // just to the skins.
    if (!FitsFamily(ItemType::Weapon, id)) {
        engine::Debug::LogErrorFormat("[pThirdPersonController] {} is no shield; the left hand is emptied",
                                      ToString(id));
        id = GlobalItemID::None;
    }
    currItemLH = id;
    auto skins = _playerSkin;
    for (const auto& ref : skins)
        if (PlayerSkin* skin = ref.get()) skin->ActiveItemOnLeftHand(type, id);
    GameManager* gm = GameManager::Instance();
    // A rejected id is stored as None too, so it does not come back from the profile at the next
    // set-up.
    if (gm && gm->PlayerProfile()) gm->PlayerProfile()->CurrleftHand = id;
    float hp = 0;
    if (id != GlobalItemID::None && gm)
        if (const RawWP* row = gm->GetWeaponData(id)) hp = row->HP;
    // Called for an empty hand as well, with 0 HP, so that PlayerElements hears of a removed
    // shield.
    if (PlayerElements* e = playerElements.get()) e->EquipShield(hp);
}

// ---- Queries and the boss's view ----

bool pThirdPersonController::IsHitAttack() const {
    // Reads the death flag, the same one IsDead reports; without an action component the player
    // counts as alive.
    auto* action = _pThirdPersonAction.get();
    return action && action->_IsDie;
}

void pThirdPersonController::SetIsHitAttack(bool value) {
    // Raising the flag also holds gravity, the ground probe and movement from the next tick on.
    if (auto* action = _pThirdPersonAction.get()) action->_IsDie = value;
}

bool pThirdPersonController::IsDead() { return IsHitAttack(); }

bool pThirdPersonController::InCampFire() {
    GameController* hub = Hub();
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    // No hub or no campfire counts as being outside the fire's reach.
    return fire && fire->playerChecker;
}

}  // namespace Tarnwick
