/*
 * Stores a pose relative to the parent and derives the world pose on demand. Local setters compare
 * and store, world-space setters first convert into the parent's space, and a value that differs
 * ends in Changed, which bumps the version, tells the world and dirties the subtree. Readers go
 * the other way: World() climbs to the nearest clean ancestor and refreshes the caches on the way
 * back down. SetParent relinks the hierarchy, writes the pose fields directly and reports a single
 * change at the end.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/math/Quat.h"

namespace engine {

Transform::~Transform() {
    // A noted transform still waits in the world's list of changes, so it withdraws while its game
    // object can still be reached.
    if (noted_) gameObject()->world_.ForgetTransform(*this);
}

void Transform::Changed(bool reparented) {
    ++version_;
    gameObject()->world_.TransformChanged(*this, reparented);
    MarkWorldDirty();
}

namespace {
template <class T>
bool SameBits(const T& a, const T& b) {
    // Comparing bytes also makes a NaN equal to an identical NaN, which == would report as a
    // change on every set.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

template <class T>
void Transform::Assign(T& field, const T& value) {
    if (SameBits(field, value)) return;  // no change
    field = value;
    Changed();
}

void Transform::MarkWorldDirty() {
    if (worldDirty_) return;  // its subtree is dirty already
    worldDirty_ = true;
    for (Transform* child : children_)
        if (!child->worldDirty_) child->MarkWorldDirty();
}

const Matrix4x4& Transform::World() const {
    if (!worldDirty_) return world_;
    // translate * rotate * scale, composed directly: the same values the three matrix products give.
    const Matrix4x4 rotation = glm::mat4_cast(localRotation_);
    Matrix4x4 local;
    for (int i = 0; i < 3; ++i) local[i] = rotation[i] * localScale_[i];
    local[3] = glm::vec4(localPosition_, 1.0f);
    if (parent_) {
        // The parent's World() has to run first: it also refreshes the parent's worldRotation_ and
        // worldScale_, which the next two lines read directly.
        world_ = parent_->World() * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // Multiplied per axis, ignoring rotation between the levels. Under a parent scaled (2, 1,
        // 1), a child turned 90 degrees about Z still reports (2, 1, 1), although the matrix
        // stretches its local Y.
        worldScale_ = parent_->worldScale_ * localScale_;
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldDirty_ = false;
    // The inverse is only marked stale here, so rebuilds that nobody inverts cost no matrix
    // inversion.
    inverseDirty_ = true;
    return world_;
}

void Transform::SetLocalPosition(const Vector3& p) { Assign(localPosition_, p); }
// Normalized before the comparison, so a scaled copy of the held rotation can count as no change.
void Transform::SetLocalRotation(const Quaternion& q) { Assign(localRotation_, glm::normalize(q)); }
void Transform::SetLocalScale(const Vector3& s) { Assign(localScale_, s); }
Vector3 Transform::localEulerAngles() const { return Quat::EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quat::Euler(degrees)); }

Matrix4x4 Transform::localToWorldMatrix() const { return World(); }
Matrix4x4 Transform::worldToLocalMatrix() const {
    // Must come before the test below, since a rebuild is what sets inverseDirty_.
    World();
    if (inverseDirty_) {
        inverseWorld_ = glm::inverse(world_);
        inverseDirty_ = false;
    }
    return inverseWorld_;
}

Vector3 Transform::position() const {
    // Needs only the parent's matrix, so reading a position leaves this transform's own cache as
    // it is.
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}
Vector3 Transform::LocalPositionFor(const Vector3& p) const { return parent_ ? parent_->InverseTransformPoint(p) : p; }
void Transform::SetPosition(const Vector3& p) { SetLocalPosition(LocalPositionFor(p)); }
Quaternion Transform::rotation() const {
    World();
    return worldRotation_;
}
Quaternion Transform::LocalRotationFor(const Quaternion& q) const {
    // World rotation is parent times local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated sets.
    return glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
// Goes straight to Assign because LocalRotationFor has already normalized the value.
void Transform::SetRotation(const Quaternion& q) { Assign(localRotation_, LocalRotationFor(q)); }
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    const Vector3 position = LocalPositionFor(p);
    const Quaternion rotation = LocalRotationFor(q);
    if (SameBits(position, localPosition_) && SameBits(rotation, localRotation_)) return;
    localPosition_ = position;
    localRotation_ = rotation;
    Changed();
}
Vector3 Transform::eulerAngles() const { return Quat::EulerAngles(rotation()); }
void Transform::SetEulerAngles(const Vector3& degrees) { SetRotation(Quat::Euler(degrees)); }
Vector3 Transform::lossyScale() const {
    World();
    return worldScale_;
}

Vector3 Transform::forward() const { return rotation() * Vector3(0, 0, 1); }
Vector3 Transform::right() const { return rotation() * Vector3(1, 0, 0); }
Vector3 Transform::up() const { return rotation() * Vector3(0, 1, 0); }
void Transform::SetForward(const Vector3& direction) { SetRotation(Quat::LookRotation(direction)); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(World() * glm::vec4(p, 1.0f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(p, 1.0f));
}
// Applies rotation only, so unlike TransformPoint it ignores scale and translation.
Vector3 Transform::TransformDirection(const Vector3& d) const { return rotation() * d; }
Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }
void Transform::Translate(const Vector3& delta) { SetPosition(position() + delta); }
// Multiplying on the right turns about the transform's own axes; on the left it would turn about
// the parent's.
void Transform::Rotate(const Vector3& eulerDegrees) { SetLocalRotation(localRotation_ * Quat::Euler(eulerDegrees)); }
void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 dir = worldPoint - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it
    // was.
    if (glm::dot(dir, dir) > 0) SetRotation(Quat::LookRotation(dir, worldUp));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("child index " + std::to_string(index) + " out of range on \"" + name() + "\"");
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        const auto& roots = gameObject()->scene()->roots();
        return static_cast<int>(std::find(roots.begin(), roots.end(), gameObject()) - roots.begin());
    }
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // Clamped after the removal, so the index is the final place. With children A, B, C, moving A
    // to 2 leaves B, C, then inserts at 2 and gives B, C, A. Any larger index also lands last.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}
void Transform::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::Find(const std::string& path) const {
    const size_t slash = path.find('/');
    const std::string head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->name() != head) continue;
        if (slash == std::string::npos) return child;
        // A failed descent goes on to the next sibling of the same name, so for "A/B" a second A
        // is tried when the first has no B.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    // IsChildOf starts at the transform itself, so this also refuses making it its own parent.
    // Either case would close a loop that walks up the parents never leave.
    if (newParent && newParent->IsChildOf(this))
        throw std::logic_error("cannot parent \"" + name() + "\" under its own descendant \"" + newParent->name() + "\"");
    GameObject& object = *gameObject();
    const bool wasActive = object.activeInHierarchy();
    // The world pose has to be read before relinking, while parent_ still names the old parent.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    Scene* scene = object.scene();

    engine::World& world = object.world_;
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        world.RemoveRoot(object);
    }
    parent_ = newParent;
    if (newParent) {
        newParent->children_.push_back(this);
        object.UpdateActiveInHierarchy();
    } else {
        world.MoveToRoot(object, *scene);
    }

    if (worldPositionStays) {
        // The fields are written without Assign so that the whole move counts as one change. Only
        // the new parent's caches are read here, as this transform's own still describe the old
        // place.
        localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * worldRot) : worldRot;
        const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3(1);
        // Undoes the per-axis product of World(): world scale 6 under a parent scale of 2 gives 3.
        // A zero parent axis gives 0 instead of dividing by zero.
        for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : 0;
    }
    Changed(true);  // the world notes the move, watched or not; systems revisit the subtree
    world.HierarchyChanged();
    // Compared with the state taken before the move, so a move that leaves the active state alone
    // needs no refresh.
    if (wasActive != object.activeInHierarchy() && !world.building()) world.Refresh(object);
}

}  // namespace engine
