/*
 * Keeps the list of rescued child kinds and mirrors it in PlayerPrefs. SetInfor rebuilds the list
 * from the saved text and then places the matching children by the fire; RescueKid appends a kind
 * and writes the whole list back. The other queries work from that list, so SetInfor should run
 * before them, and before any rescue, whose save would otherwise overwrite the earlier entries.
 */
#include "game/creatures/MissingKid/KidManager.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/Controllers/GameController.h"
#include "game/creatures/MissingKid/Kid.h"

using engine::Vector3;

void KidManager::SetInfor() {
    _rescuedKids.clear();
    if (!engine::PlayerPrefs::HasKey(kRescuedKey)) return;
    const std::string text = engine::PlayerPrefs::GetString(kRescuedKey);
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        // Without a comma the count is npos, so the piece is all that remains and the next line
        // empties rest, which ends the loop.
        std::string_view piece = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
        while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
        int value = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number, so "7a" is dropped although from_chars reads the 7.
        // The text "2, 5,x,2" gives 2 and 5: the space is trimmed, x fails and the second 2 is a
        // duplicate.
        if (piece.empty() || ec != std::errc{} || end != piece.data() + piece.size()) continue;
        if (std::find(_rescuedKids.begin(), _rescuedKids.end(), value) == _rescuedKids.end())
            _rescuedKids.push_back(value);
    }
    for (const auto& ref : _kids) {
        Kid* kid = ref.get();
        if (!kid || !IsKidRescued(kid->type)) continue;
        const Vector3 at = RandomPos();
        // Put on the mesh, or the child could never walk by the fire.
        engine::NavMeshAgent* agent = kid->_agent.get();
        // Warp is tried first and moves the agent with the child; the transform is set directly
        // only if there is no usable agent or Warp fails.
        if (!(agent && agent->isActiveAndEnabled() && agent->Warp(at))) kid->transform()->SetPosition(at);
        // Works only after the child's Awake has registered its states.
        kid->ChangeState<KidPatrolState>();
        kid->_isRescued = true;
    }
}

bool KidManager::IsKidRescued(KidType type) const {
    const int n = static_cast<int>(type);
    return std::find(_rescuedKids.begin(), _rescuedKids.end(), n) != _rescuedKids.end();
}

void KidManager::RescueKid(Kid* kid) {
    // Rescue is tracked by kind, not by object, so a second child of the same kind changes
    // nothing.
    if (!kid || IsKidRescued(kid->type)) return;
    _rescuedKids.push_back(static_cast<int>(kid->type));
    engine::Debug::LogFormat("Kid {0} đã được cứu!", ToString(kid->type));
    Save();
}

void KidManager::Save() const {
    std::string text;
    for (std::size_t i = 0; i < _rescuedKids.size(); ++i) {
        // The comma goes before every entry but the first, so 2 and 5 become "2,5", the form
        // SetInfor splits.
        if (i) text += ',';
        text += std::to_string(_rescuedKids[i]);
    }
    engine::PlayerPrefs::SetString(kRescuedKey, text);
    engine::PlayerPrefs::Save();
}

Kid* KidManager::KidTarget() const {
    for (const auto& ref : _kids) {
        Kid* kid = ref.get();
        // Checks the child's own flag as well as the saved list, so one marked as rescued but not
        // yet recorded is passed over.
        if (kid && !IsKidRescued(kid->type) && !kid->_isRescued) return kid;
    }
    return nullptr;
}

Vector3 KidManager::RandomPos() const {
    auto* hub = Tarnwick::GameController::Instance();
    CampfireScript* fire = hub ? hub->Campfire() : nullptr;
    const Vector3 centre = fire ? fire->transform()->position() : transform()->position();
    // Normalizing leaves only a direction; the distance is drawn separately. With both radii at
    // their default of 5 the point is 5 from the centre. Without a fire the manager's own position
    // is the centre.
    const engine::Vector2 d = engine::Random::insideUnitCircle().normalized();
    const float distance = engine::Random::Range(minRadius, maxRadius);
    return centre + Vector3(d.x, 0, d.y) * distance;
}
