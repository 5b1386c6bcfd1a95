#include "engine/assets/ObjectCloner.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject* ObjectCloner::Clone(const GameObject& source, Scene& scene, Transform* parent) {
    GameObject* copy = CloneStructure(source, scene, parent);
    for (const FieldCopy& c : fieldCopies_)
        c.type->CopyFields(c.type->fromComponent(const_cast<Component*>(c.from)), c.type->fromComponent(c.to), ctx_);
    fieldCopies_.clear();
    return copy;
}

GameObject* ObjectCloner::CloneStructure(const GameObject& source, Scene& scene, Transform* parent) {
    GameObject* copy = world_.CreateObject(source.name(), &scene);
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    copy->SetActive(source.activeSelf());
    if (parent) copy->transform()->SetParent(parent, false);
    const Transform& from = *source.transform();
    Transform& to = *copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    ctx_.copies[&source] = copy;
    ctx_.copies[&from] = &to;
    for (const auto& c : source.components()) {
        if (c.get() == &from) continue;
        const Component& component = *c;
        const TypeInfo* info = ctx_.types.Find(typeid(component));
        if (!info || !info->addComponent)
            throw std::logic_error("cannot copy \"" + source.name() + "\": its component " + typeid(component).name() +
                                   " is not a registered component type");
        Component* added = info->addComponent(*copy);
        ctx_.copies[c.get()] = added;
        fieldCopies_.push_back({c.get(), added, info});
    }
    for (const Transform* child : from.children()) CloneStructure(*child->gameObject(), scene, &to);
    return copy;
}

Object* ObjectCloner::CopyOf(const Object* original) const {
    auto it = ctx_.copies.find(original);
    return it == ctx_.copies.end() ? nullptr : it->second;
}

}  // namespace engine
