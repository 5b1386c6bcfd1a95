#include "engine/assets/ObjectCloner.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject* ObjectCloner::Clone(const GameObject& source, Scene& scene, Transform* parent) {
    GameObject* copy = CloneStructure(source, scene, parent);
    for (const auto& [original, copied] : ctx_.copies) {
        auto* from = dynamic_cast<const Component*>(original);
        if (!from || dynamic_cast<const Transform*>(from)) continue;
        const TypeInfo& info = ctx_.types.Get(typeid(*from));
        auto* to = static_cast<Component*>(copied);
        info.CopyFields(info.fromComponent(const_cast<Component*>(from)), info.fromComponent(to), ctx_);
    }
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
        ctx_.copies[c.get()] = info->addComponent(*copy);
    }
    for (const Transform* child : from.children()) CloneStructure(*child->gameObject(), scene, &to);
    return copy;
}

Object* ObjectCloner::CopyOf(const Object* original) const {
    auto it = ctx_.copies.find(original);
    return it == ctx_.copies.end() ? nullptr : it->second;
}

}  // namespace engine
