/*
 * Keeps two-point guide lines stretched between scene objects. ScrollingArrow runs from its own
 * transform to target on the tick and scales the texture with the length; ArrowToTarget joins
 * player and target in Update and moves an arrow head along. Both leave the line as it was while
 * an end is missing.
 */
#include "game/ui/Guidance/ScrollingArrow.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"

void ScrollingArrow::Start() {
    if (!line) line = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* l = line.get()) {
        if (arrowMaterial) l->SetSharedMaterial(arrowMaterial);
        // The points set on each tick are world positions.
        l->SetUseWorldSpace(true);
    }
}

void ScrollingArrow::OnTickableUpdated(float) {
    engine::Transform* goal = target.get();
    engine::LineRenderer* l = line.get();
    if (!goal || !l) return;
    const engine::Vector3 from = transform()->position(), to = goal->position();
    l->SetPositionCount(2);
    l->SetPosition(0, from);
    l->SetPosition(1, to);
    if (auto material = l->material()) material->SetTextureScale("_MainTex", {engine::Vector3::Distance(from, to) * deltaDistance, 1});
}

void ArrowToTarget::Start() {
    if (!line) line = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* l = line.get()) l->SetPositionCount(2);
    if (arrowHeadPrefab) arrowHead = engine::Instantiate(arrowHeadPrefab);
}

void ArrowToTarget::Update() {
    engine::Transform* from = player.get();
    engine::Transform* to = target.get();
    if (!from || !to) return;
    const engine::Vector3 p0 = from->position() + engine::Vector3::up() * 2, p1 = to->position() + engine::Vector3::up() * 2;
    if (engine::LineRenderer* l = line.get()) {
        l->SetPosition(0, p0);
        l->SetPosition(1, p1);
    }
    if (engine::GameObject* head = arrowHead.get()) {
        // Nine tenths along: on a 10 unit line the head sits 9 units from the player end.
        head->transform()->SetPosition(p0 + (p1 - p0) * 0.9f);
        // With both ends at one point there is no direction to look in, so the old rotation stays.
        if ((p1 - p0).sqrMagnitude() > 0) head->transform()->SetRotation(engine::Quaternion::LookRotation(p1 - p0));
    }
}
