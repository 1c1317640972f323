/*
 * Keeps a tree of local poses and works out world values by walking up the parents on each call,
 * so no world pose is stored here. A changed pose takes a new number from a global counter and is
 * reported to watchers on the transform and below it. watchedBelow_ counts the watched transforms
 * in a subtree, so that unwatched branches can be skipped; attaching and detaching must keep it
 * right along the whole chain of parents. Each object is owned by its parent's children_ or its
 * scene's roots_, and SetParent moves that ownership.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

Transform::Transform() = default;

Transform::~Transform() {
    // Children die first, so what is left counted here is this transform's own watch.
    if (watchedBelow_ && parent_) parent_->CountWatched(-static_cast<std::int64_t>(watchedBelow_));
    // The list is emptied before anyone is told, so a watcher that calls RemoveWatcher from
    // TransformDestroyed finds nothing to unlink. The next pointer is read first because the
    // callback may end the watcher's life.
    TransformWatcher* w = watchers_;
    watchers_ = nullptr;
    while (w) {
        TransformWatcher* next = w->nextWatcher_;
        w->nextWatcher_ = nullptr;
        w->TransformDestroyed();
        w = next;
    }
}

namespace {
// One counter serves all transforms, so a higher number means a later change even between two
// different transforms.
std::uint64_t g_poseEpoch = 0;

// Exactly the same value: setting it again moves nothing (many movers write every frame).
bool Same(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// q and -q describe the same rotation but compare as different here, so swapping one for the other
// counts as a change.
bool Same(const Quaternion& a, const Quaternion& b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
}  // namespace

void Transform::MarkChanged() {
    // Only this transform's number is raised; descendants keep theirs although their world pose
    // moves too.
    poseVersion_ = ++g_poseEpoch;
    if (watchedBelow_) TellWatchers();
}

void Transform::TellOwnWatchers() {
    for (TransformWatcher* w = watchers_; w;) {
        TransformWatcher* next = w->nextWatcher_;  // a watcher may leave as it hears
        w->TransformChanged();
        w = next;
    }
}

void Transform::TellWatchers() {
    TellOwnWatchers();
    // This walks children_ directly, so a watcher must not add, remove or reorder this transform's
    // children while it is being told.
    for (auto& c : children_) {
        Transform* t = c->transform();
        if (t->watchedBelow_) t->TellWatchers();
    }
}

// Applies delta here and to every ancestor. A parent with two watched leaves and no watcher of its
// own holds 2; removing one leaf's last watcher brings it to 1.
void Transform::CountWatched(std::int64_t delta) {
    for (Transform* t = this; t; t = t->parent_)
        t->watchedBelow_ = static_cast<std::uint32_t>(static_cast<std::int64_t>(t->watchedBelow_) + delta);
}

void Transform::AddWatcher(TransformWatcher* w) {
    if (!w) return;
    // A watcher has a single next link, so adding it twice could make the list loop. For the same
    // reason it can be on only one transform's list at a time.
    for (TransformWatcher* o = watchers_; o; o = o->nextWatcher_)
        if (o == w) return;
    const bool first = watchers_ == nullptr;
    w->nextWatcher_ = watchers_;
    watchers_ = w;
    // The count is of watched transforms, not watchers, so only the first watcher raises it, just
    // as only the removal of the last lowers it.
    if (first) CountWatched(1);
}

void Transform::RemoveWatcher(TransformWatcher* w) {
    // link points at the pointer to rewrite, so the head of the list needs no special case.
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_)
        if (*link == w) {
            *link = w->nextWatcher_;
            w->nextWatcher_ = nullptr;
            if (!watchers_) CountWatched(-1);
            return;
        }
}

void Transform::SetHasChanged(bool v) {
    hasChanged_ = v;
    // Records the pose version at the moment of clearing, as a mark to compare later versions
    // with.
    if (!v) clearedAt_ = poseVersion();
}

Matrix4x4 Transform::localToWorldMatrix() const {
    Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    // The parent goes on the left, so a point passes through the local transform first. The cost
    // grows with the depth of the tree.
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    const Vector3 local = parent_ ? parent_->InverseTransformPoint(p) : p;
    // The comparison is made after conversion to local space, so rounding in the inverse can make
    // an unchanged world position count as a move.
    if (Same(local, localPosition_)) return;
    localPosition_ = local;
    MarkChanged();
}

Quaternion Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& q) {
    Quaternion local = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    // Keeps rounding error from building up over repeated products; SetLocalRotation stores its
    // argument as given.
    local.Normalize();
    if (Same(local, localRotation_)) return;
    localRotation_ = local;
    MarkChanged();
}

// Stores both values under one MarkChanged, so watchers hear once and never see a new position
// with the old rotation.
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    const Vector3 position = parent_ ? parent_->InverseTransformPoint(p) : p;
    Quaternion rotation = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    rotation.Normalize();
    if (Same(position, localPosition_) && Same(rotation, localRotation_)) return;
    localPosition_ = position;
    localRotation_ = rotation;
    MarkChanged();
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and leaves rotation out, so the result is approximate when a rotated
    // child sits under an unevenly scaled parent.
    return parent_ ? Vector3::Scale(parent_->lossyScale(), s) : s;
}

void Transform::SetLocalPosition(const Vector3& p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    MarkChanged();
}
void Transform::SetLocalRotation(const Quaternion& q) {
    if (Same(q, localRotation_)) return;
    localRotation_ = q;
    MarkChanged();
}
void Transform::SetLocalScale(const Vector3& s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}
Vector3 Transform::TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }
Vector3 Transform::InverseTransformVector(const Vector3& v) const {
    return worldToLocalMatrix().MultiplyVector(v);
}

void Transform::Translate(const Vector3& d, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(d) : d));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion r = Quaternion::Euler(eulers);
    // Multiplying on the right turns about the object's own axes; on the left, about the world's.
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * r);
    else
        SetRotation(r * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self)
        SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
    else
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion q = Quaternion::AngleAxis(angle, axis);
    Vector3 pos = position();
    // Turns the offset from the pivot, then the object itself. With the pivot at (1,0,0), an
    // object at (3,0,0) and 180 degrees about y, the offset (2,0,0) becomes (-2,0,0) and the
    // object lands at (-1,0,0).
    SetPosition(point + q * (pos - point));
    SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 dir = worldPosition - position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays
    // as it is.
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)]->transform();
}


int Transform::GetSiblingIndex() const {
    // An object without a parent has the scene's root objects as its siblings.
    const auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    int cur = GetSiblingIndex();
    if (list.empty()) return;
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (index == cur) return;
    // index is the final position, after removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    auto self = std::move(list[static_cast<std::size_t>(cur)]);
    list.erase(list.begin() + cur);
    list.insert(list.begin() + index, std::move(self));
    Application::HierarchyChanged(gameObject());  // draw and layout order follow it
}

void Transform::SetAsLastSibling() {
    auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    SetSiblingIndex(static_cast<int>(list.size()) - 1);
}

// A transform counts as a child of itself, which lets SetParent refuse self-parenting and cycles
// with one test.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/arm" and "arm" are the same search from this transform,
        // and an empty path returns the transform itself.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (const auto& c : cur->children_)
            if (c->name() == part) {
                // The first child of that name is taken for good; a later sibling with the same
                // name is not tried if the rest of the path fails.
                next = c->transform();
                break;
            }
        if (!next) return nullptr;
        cur = next;
    }
    return const_cast<Transform*>(cur);
}

// Hands ownership to the caller, who must store it in another list, or the object dies with the
// returned pointer.
std::unique_ptr<GameObject> Transform::Detach() {
    auto& list = parent_ ? parent_->children_ : gameObject()->scene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) {
            auto owned = std::move(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            // Takes the whole subtree's count off the old ancestors; this transform keeps its own
            // count, which SetParent adds to the new ones.
            if (watchedBelow_ && parent_) parent_->CountWatched(-static_cast<std::int64_t>(watchedBelow_));
            parent_ = nullptr;  // counted out above: a detached object must not reach its old parent
            return owned;
        }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        EngineLog::Errorf("cannot parent {} under its own child {}", gameObject()->name(), newParent->gameObject()->name());
        return;
    }
    // Must be read before Detach, which clears parent_ and would make these return the local
    // values.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();

    Application::HierarchyChanged(gameObject());  // where it leaves
    std::unique_ptr<GameObject> self = Detach();
    if (!self) return;
    parent_ = newParent;
    if (newParent) {
        if (watchedBelow_) newParent->CountWatched(watchedBelow_);
        newParent->children_.push_back(std::move(self));
        gameObject()->SetSceneRecursive(newParent->gameObject()->scene());
    } else {
        // The object stays in the scene it was in and becomes its last root.
        gameObject()->scene()->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
        // World scale 6 under a parent scale of 2 gives local 3. A zero parent scale cannot be
        // divided out, so the world value is kept.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale_ = Vector3(div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z));
    }
    // Unconditional, because a new parent can move the world pose even when the local values stay
    // the same.
    MarkChanged();
    Application::HierarchyChanged(gameObject());  // where it arrives
    Lifecycle::Refresh(gameObject());
}

void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->transform()->SetParent(nullptr, true);
}

}  // namespace engine
