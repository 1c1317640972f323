#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;

enum class Space { World, Self };

// Hears of changes to a transform it watches: its pose (set here or on a parent) and its object's
// layer. A watcher watches one transform at a time; a transform keeps any number of them.
class TransformWatcher {
public:
    virtual void TransformChanged() = 0;
    // The transform is being destroyed while still watched; it has forgotten the watcher.
    virtual void TransformDestroyed() = 0;

protected:
    ~TransformWatcher() = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;
};

// Position, rotation and scale of an object, and its place in the hierarchy. A transform owns
// its children's objects; the scene owns the roots.
class Transform final : public Component {
public:
    Transform();
    ~Transform() override;

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& f) { SetRotation(Quaternion::LookRotation(f)); }
    void SetUp(const Vector3& u) { SetRotation(Quaternion::FromToRotation(Vector3::up(), u)); }
    void SetRight(const Vector3& r) { SetRotation(Quaternion::FromToRotation(Vector3::right(), r)); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const;
    Vector3 InverseTransformVector(const Vector3& v) const;

    void Translate(const Vector3& delta, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // worldPositionStays keeps the world pose (the local pose changes); otherwise the local pose stays.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // nullptr when out of range
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;  // true for itself too
    // "child/grandchild" by names, inactive children included.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    // Set when the pose of this transform or of a parent changes; cleared by whoever reads it.
    bool hasChanged() const { return hasChanged_ || poseVersion() > clearedAt_; }
    void SetHasChanged(bool v);
    // Changes whenever the world pose or the place in the hierarchy changes, here or above; a
    // reader keeps the value it saw to tell whether anything moved since. A move stamps only the
    // transform it was made on, so this is the newest stamp on the way to the root.
    std::uint64_t poseVersion() const {
        std::uint64_t v = poseVersion_;
        for (const Transform* t = parent_; t; t = t->parent_) v = t->poseVersion_ > v ? t->poseVersion_ : v;
        return v;
    }

    void AddWatcher(TransformWatcher* w);
    void RemoveWatcher(TransformWatcher* w);

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    friend class Object;
    friend class Application;
    void MarkChanged();
    void TellWatchers();  // of this subtree
    void TellOwnWatchers();
    void CountWatched(std::int64_t delta);  // on this transform and every one above it
    std::unique_ptr<GameObject> Detach();  // removes this object from its parent or scene

    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
    Transform* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::uint64_t poseVersion_ = 0;
    std::uint64_t clearedAt_ = 0;  // the pose version hasChanged was last cleared at
    TransformWatcher* watchers_ = nullptr;  // a list through their nextWatcher_
    std::uint32_t watchedBelow_ = 0;        // watched transforms in this subtree, this one included
    bool hasChanged_ = true;
};

}  // namespace engine
