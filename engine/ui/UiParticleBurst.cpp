/*
 * Spawns a cloud of child images and moves them to a target, reporting arrivals per burst. Play
 * queues the particles with staggered delays and records how many the burst has left; Update moves
 * them, removes those that arrived, and only then counts them off and invokes the events. The
 * burst id ties the two lists together, so overlapping bursts complete separately.
 */
#include "engine/ui/UiParticleBurst.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
Vector3 Centre(RectTransform* rt) {
    std::array<Vector3, 4> c;
    rt->GetWorldCorners(c);
    // Corners 0 and 2 are diagonal, so their midpoint is the centre even when the rectangle is
    // rotated.
    return (c[0] + c[2]) * 0.5f;
}
}  // namespace

Vector3 UiParticleBurst::TargetPoint() const {
    if (RectTransform* t = target_.get()) return Centre(t);
    RectTransform* own = GetComponent<RectTransform>();
    return own ? Centre(own) : transform()->position();
}

void UiParticleBurst::Play() {
    RectTransform* own = GetComponent<RectTransform>();
    const Vector3 origin = own ? Centre(own) : transform()->position();
    const float unit = transform()->lossyScale().x;  // canvas units to world units
    const int burst = nextBurst_++;
    const int n = std::max(0, count_);
    // An empty burst would never count down to zero, so none is recorded and no event fires.
    if (n == 0) return;
    bursts_.push_back({burst, n, false});
    for (int i = 0; i < n; ++i) {
        GameObject* go = GameObject::Create("Particle", transform());
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetSizeDelta(particleSize_);
        auto* img = go->AddComponent<Image>();
        img->SetSprite(sprite_);
        img->SetColor(color_);
        img->SetRaycastTarget(false);
        const Vector2 offset = Random::insideUnitCircle() * spread_ * unit;
        const Vector3 start = origin + Vector3(offset.x, offset.y, 0.0f);
        go->transform()->SetPosition(start);
        particles_.push_back({go, start, interval_ * static_cast<float>(i), 0.0f, burst});
    }
}

void UiParticleBurst::Stop() {
    for (Flying& f : particles_)
        if (GameObject* go = f.object.get()) Object::Destroy(go);
    particles_.clear();
    bursts_.clear();
}

void UiParticleBurst::Update() {
    if (particles_.empty()) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector3 end = TargetPoint();
    auto arrived = arrived_.Take();
    for (Flying& f : particles_) {
        f.elapsed += dt;
        GameObject* go = f.object.get();
        // With flight time 0.8 and delay 0.1, an elapsed 0.5 gives t 0.5 and eased 0.25. Before
        // its delay has passed, a particle stays at its start.
        const float t = flightTime_ > 0.0f ? Mathf::Clamp01((f.elapsed - f.delay) / flightTime_) : (f.elapsed >= f.delay ? 1.0f : 0.0f);
        // Slow start, fast finish: the particles hang in the burst, then rush to the counter.
        const float eased = t * t;
        if (go) go->transform()->SetPosition(Vector3::LerpUnclamped(f.start, end, eased));
        // A particle whose object is already gone counts as arrived, so its burst can still
        // complete.
        if (t >= 1.0f || !go) {
            if (go) Object::Destroy(go);
            f.object.Reset();
            arrived->push_back(f.burst);
        }
    }
    std::erase_if(particles_, [](const Flying& f) { return !f.object; });
    for (int id : *arrived) {
        auto it = std::find_if(bursts_.begin(), bursts_.end(), [id](const Burst& b) { return b.id == id; });
        // A listener that called Stop has cleared the bursts, so the remaining ids are skipped.
        if (it == bursts_.end()) continue;
        const bool first = !it->firstDone;
        it->firstDone = true;
        const bool last = --it->left == 0;
        // Erased before any event, with first and last kept in locals, because a listener may call
        // Play or Stop and invalidate the iterator.
        if (last) bursts_.erase(it);
        if (first) onFirstParticleFinished.Invoke();
        onParticleFinished.Invoke();
        if (last) onComplete.Invoke();
    }
}

}  // namespace engine
