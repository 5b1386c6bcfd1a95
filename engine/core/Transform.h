#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/MathTypes.h"

namespace engine {

/// Position, rotation and scale of a game object relative to its parent, and the object's place in the
/// hierarchy (parent and ordered children). Every game object has exactly one.
///
/// The world pose (matrix, rotation, scale, and the inverse matrix) is cached: a change of the local
/// pose or of the parent marks the transform and its whole subtree dirty, and the next read rebuilds
/// the chain from the nearest clean ancestor. A dirty transform's descendants are always dirty, so
/// marking stops at the first one already dirty. The cached values are the same products, in the same
/// order, as walking the parent chain, so results do not change by a bit.
///
/// A change is a new parent, or a local position, rotation (after normalizing) or scale that differs by
/// a bit from what the transform holds (a zero's sign counts). Only a change bumps version(), the world's
/// transform epoch, notes the transform for the physics sync and dirties the subtree: setting the value
/// it holds is no change, and whatever listens (physics pushes, caches of world positions) sees nothing.
class alignas(64) Transform : public Component {
public:
    ~Transform() override;

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p);
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q);
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& degrees);

    // World pose.
    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    /// The world pose as one change (or none): the same local values, to the bit, as SetPosition then
    /// SetRotation give.
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 eulerAngles() const;
    void SetEulerAngles(const Vector3& degrees);
    Vector3 lossyScale() const;
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 forward() const;
    Vector3 right() const;
    Vector3 up() const;
    void SetForward(const Vector3& direction);

    Vector3 TransformPoint(const Vector3& p) const;
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const;
    Vector3 InverseTransformDirection(const Vector3& d) const;
    void Translate(const Vector3& delta);  // in world space
    void Rotate(const Vector3& eulerDegrees);  // in local space
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    // Hierarchy.
    Transform* parent() const { return parent_; }
    /// Re-parents; with worldPositionStays the world pose is kept, otherwise the local pose.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    Transform* root() const;
    bool IsChildOf(const Transform* other) const;
    /// Direct child by name; a '/' separated path descends.
    Transform* Find(const std::string& path) const;

    /// Bumped on every change (see above) of this transform's local pose or parent; physics uses it to
    /// notice moves.
    uint64_t version() const { return version_; }
    /// While the world's change notes are taken: whether this transform's parent changed since it was noted.
    bool reparented() const { return reparented_; }

private:
    friend class GameObject;
    friend class World;
    /// Sets a local pose field and notes the change, unless the value is the same to the bit.
    template <class T>
    void Assign(T& field, const T& value);
    void Changed(bool reparented = false);
    /// The local position and rotation that put this transform at a world position or rotation.
    Vector3 LocalPositionFor(const Vector3& p) const;
    Quaternion LocalRotationFor(const Quaternion& q) const;
    void MarkWorldDirty();
    /// The cached world matrix, rebuilt when dirty.
    const Matrix4x4& World() const;


    // Laid out by use, on a transform aligned to a cache line: marking a subtree dirty and reading a
    // child's position touch the first line after the component's own fields; rebuilding the world
    // pose adds the next two; the inverse is read rarely.
    mutable bool worldDirty_ = true;
    mutable bool inverseDirty_ = true;
    bool noted_ = false;       // waiting in the world's list of changed transforms
    bool reparented_ = false;  // and its parent changed meanwhile
    uint32_t noteSlot_ = 0;    // where in that list, while noted
    uint32_t watchedIn_ = 0;   // the world's watch generation in which it is watched
    Vector3 localPosition_{0, 0, 0};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    Quaternion localRotation_{1, 0, 0, 0};
    Vector3 localScale_{1, 1, 1};
    mutable Vector3 worldScale_{1, 1, 1};
    mutable Quaternion worldRotation_{1, 0, 0, 0};
    uint64_t version_ = 0;

    mutable Matrix4x4 world_{1.0f};
    mutable Matrix4x4 inverseWorld_{1.0f};
};

}  // namespace engine
