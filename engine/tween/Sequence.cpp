/*
 * Builds sequences by placing tweens and callbacks on the timeline of a SequenceCore. The adding
 * methods go through building(), which gives null unless the handle is an editable sequence that
 * has not started; the call then adds nothing. The core's duration marks where the next Append
 * goes, and lastStart where the next Join goes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    TweenManager* m = TweenManager::Current();
    if (!m) {
        EngineLog::Warning("Sequence: no running Application; the sequence was not made");
        return {};
    }
    auto core = std::make_unique<SequenceCore>();
    core->ease = Ease::Linear;
    return Sequence(m->Add(std::move(core)));
}

SequenceCore* Sequence::building() const {
    TweenCore* c = editable();
    if (!c || !c->IsSequence()) return nullptr;
    if (c->started) {
        EngineLog::Warning("Sequence: cannot add to a sequence that already started");
        return nullptr;
    }
    return static_cast<SequenceCore*>(c);
}

bool Sequence::AddTween(double at, const Tween& tween, bool setsJoinPoint) {
    SequenceCore* s = building();
    if (!s) return false;
    TweenCore* child = tween.editable();
    if (!child) {
        EngineLog::Warning("Sequence: the tween is dead or already in a sequence");
        return false;
    }
    if (child == s || child->started) {
        EngineLog::Warning("Sequence: a tween that already started (or the sequence itself) cannot be added");
        return false;
    }
    // An endless child would leave the sequence without an end, so it plays once. This is set
    // before TotalDuration is read below.
    if (child->infinite()) child->loops = 1;
    child->playing = true;
    TweenManager::Current()->Nest(*child);
    at = std::max(0.0, at);
    s->items.push_back({at, child, {}});
    if (setsJoinPoint) s->lastStart = at;
    // The length never shrinks: a tween at 2 with delay 0.5 and total 1 ends at 3.5, which extends
    // a duration of 3 but not one of 4.
    s->duration = std::max(s->duration, at + child->delay + child->TotalDuration());
    return true;
}

Sequence& Sequence::Append(const Tween& tween) {
    if (SequenceCore* s = building()) AddTween(s->duration, tween, true);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (SequenceCore* s = building()) AddTween(s->lastStart, tween, true);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const Tween& tween) {
    // Passing false keeps the join point, so a later Join ignores the inserted tween.
    AddTween(atPosition, tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceCore* s = building(); s && seconds > 0) s->duration += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    SequenceCore* s = building();
    if (!s || seconds <= 0) return *this;
    for (auto& item : s->items) item.time += seconds;
    // Moved along with the items, so a later Join still lines up with its tween.
    s->lastStart += seconds;
    s->duration += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    // The duration stays as it is, so a following Append starts at the same moment as the
    // callback.
    if (SequenceCore* s = building(); s && fn) s->items.push_back({s->duration, nullptr, std::move(fn)});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback fn) {
    SequenceCore* s = building();
    if (!s || !fn) return *this;
    double at = std::max(0.0, static_cast<double>(atPosition));
    s->items.push_back({at, nullptr, std::move(fn)});
    // A callback may lie past the current end, so the sequence grows to reach it.
    s->duration = std::max(s->duration, at);
    return *this;
}

}  // namespace engine
