/*
 * Implements the non-template half of a scene object: lookups by name and tag, the active state
 * and the attaching of components. Lookups walk the loaded scenes' roots depth first and skip
 * inactive subtrees. A change of the active flag first updates the cached state down the subtree,
 * then lets the world react.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(World& world, std::string name, Scene* scene)
    : world_(world), name_(std::move(name)), activeInHierarchy_(scene && scene->live()), scene_(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(const std::string& name) {
    World& world = EngineContext::Current().world();
    return world.CreateObject(name, &world.activeScene());
}

namespace {
template <class Visit>
bool WalkActive(GameObject& object, Visit&& visit) {
    // The walk starts at roots and stops at the first inactive object, so testing the object's own
    // flag is enough to know that its ancestors are active.
    if (!object.activeSelf()) return false;
    if (visit(object)) return true;
    for (Transform* child : object.transform()->children())
        if (WalkActive(*child->gameObject(), visit)) return true;
    return false;
}
template <class Visit>
void WalkLoaded(Visit&& visit) {
    for (Scene* scene : EngineContext::Current().world().loadedScenes())
        for (GameObject* root : scene->roots())
            if (WalkActive(*root, visit)) return;
}
}  // namespace

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject& o) { return o.name() == name ? (found = &o, true) : false; });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> found;
    WalkLoaded([&](GameObject& o) {
        if (o.CompareTag(tag)) found.push_back(&o);
        return false;
    });
    return found;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    GameObject* found = nullptr;
    WalkLoaded([&](GameObject& o) { return o.CompareTag(tag) ? (found = &o, true) : false; });
    return found;
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
    layer_ = layer;
}

Scene* GameObject::scene() const {
    // The root's scene_ decides for the whole tree, so a child's own scene_ is not consulted.
    const GameObject* root = transform_->root()->gameObject();
    return root->scene_;
}

void GameObject::UpdateActiveInHierarchy() {
    const Transform* parent = transform_->parent();
    const bool active = activeSelf_ && (parent ? parent->gameObject()->activeInHierarchy_ : scene_ && scene_->live());
    // An object switched on under an inactive parent ends here: activeSelf_ is now true, but the
    // result stays false and its children keep their state.
    if (active == activeInHierarchy_) return;  // then nothing below changes either
    activeInHierarchy_ = active;
    world_.ActiveInHierarchyChanged(*this);
    for (Transform* child : transform_->children()) child->gameObject()->UpdateActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    UpdateActiveInHierarchy();
    // Runs after the whole subtree has its new flags, so the world does not see a half-updated
    // tree; while the world is building, this call is skipped.
    if (!world_.building()) world_.Refresh(*this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component, int executionOrder, unsigned stepMask) {
    Component* c = component.get();
    // The back pointers must be set before the world registers the component, which receives it as
    // a working part of this object.
    c->gameObject_ = this;
    c->transform_ = transform_;
    components_.push_back(std::move(component));
    world_.RegisterComponent(*c, executionOrder, stepMask);
    return c;
}

}  // namespace engine
