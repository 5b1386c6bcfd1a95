/*
 * Copies a hierarchy in two passes that share ctx_. The first builds bare objects, poses and
 * components and records each original with its copy. The second copies the component fields, when
 * every copy already exists, so that a reference to an object later in the hierarchy can be
 * redirected too. CopyOf answers from the same records after Clone.
 */
#include "engine/assets/ObjectCloner.h"

#include <stdexcept>
#include <typeinfo>

#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

GameObject* ObjectCloner::Clone(const GameObject& source, Scene& scene, Transform* parent) {
    GameObject* copy = CloneStructure(source, scene, parent);
    ctx_.Index();
    for (const auto& [original, copied] : ctx_.copies) {
        if (!copied.fields) continue;  // an object or its transform
        copied.fields->copyComponent(*copied.fields, *static_cast<const Component*>(original), *static_cast<Component*>(copied.object), ctx_);
    }
    return copy;
}

GameObject* ObjectCloner::CloneStructure(const GameObject& source, Scene& scene, Transform* parent) {
    GameObject* copy = world_.CreateObject(source.name(), &scene, source.components().size());
    copy->SetTag(source.tag());
    copy->SetLayer(source.layer());
    copy->SetActive(source.activeSelf());
    // Parented before the pose is written, so the copy ends with the source's local values under
    // the new parent.
    if (parent) copy->transform()->SetParent(parent, false);
    const Transform& from = *source.transform();
    Transform& to = *copy->transform();
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    ctx_.copies.push_back({&source, {copy}});
    ctx_.copies.push_back({&from, {&to}});
    for (const auto& c : source.components()) {
        // The transform was copied and recorded above, as the new object brings its own.
        if (c.get() == &from) continue;
        const Component& component = *c;
        const TypeInfo* info = ctx_.types.Find(typeid(component));
        // An abstract registration has no addComponent, so it is refused like an unknown type.
        if (!info || !info->addComponent)
            throw std::logic_error("cannot copy \"" + source.name() + "\": its component " + typeid(component).name() +
                                   " is not a registered component type");
        ctx_.copies.push_back({c.get(), {info->addComponent(*copy), info}});
    }
    for (const Transform* child : from.children()) CloneStructure(*child->gameObject(), scene, &to);
    return copy;
}

Object* ObjectCloner::CopyOf(const Object* original) const {
    const CopyContext::Copy* copy = ctx_.Find(original);
    return copy ? copy->object : nullptr;
}

ScratchVectors<CopyContext::Entry>& ObjectCloner::Lists() {
    // One pool per thread, so borrowing needs no lock.
    thread_local ScratchVectors<CopyContext::Entry> lists;
    return lists;
}

}  // namespace engine
