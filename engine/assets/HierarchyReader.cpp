/*
 * Turns a JSON array of object entries into linked objects in a scene. CreateEntry makes each
 * object and records it in ids_, and ReadComponents queues its component fields in pending_; Read
 * then links the parents, reads the queued fields and runs the checks. This order lets a parent or
 * a field refer to an object that stands later in the list. Read empties neither ids_ nor
 * pending_, so a reader serves a single list.
 */
#include "engine/assets/HierarchyReader.h"

#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/ObjectCloner.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// CreateEntry rejects any other key, so a misspelt "postion" is an error instead of a pose that
// silently goes missing.
const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "parent", "prefab",
                                           "position", "rotation", "scale", "components"};
}

HierarchyReader::HierarchyReader(World& world, AssetDatabase& assets, const TypeRegistry& types, std::string file)
    : world_(world), assets_(assets), ctx_{types, &assets, std::move(file), {}, {}} {
    // Searches ids_ at the time of the call. It captures this, so the reader must stay at its
    // address while the context is in use.
    ctx_.resolveId = [this](int64_t id) -> GameObject* {
        auto it = ids_.find(id);
        return it == ids_.end() ? nullptr : it->second;
    };
}

std::vector<GameObject*> HierarchyReader::Read(const Json& objects, Scene& scene) {
    ReadScope top(ctx_, "objects");
    if (!objects.is_array()) ctx_.Fail("expected an array of objects");
    std::vector<GameObject*> created;
    for (size_t i = 0; i < objects.size(); ++i) {
        ReadScope at(ctx_, std::to_string(i));
        created.push_back(CreateEntry(objects[i], scene));
    }
    // Parents in file order, so children keep the order in which the file lists them.
    std::vector<GameObject*> roots;
    for (size_t i = 0; i < objects.size(); ++i) {
        const Json& entry = objects[i];
        if (!entry.contains("parent") || entry["parent"].is_null()) {
            roots.push_back(created[i]);
            continue;
        }
        ReadScope at(ctx_, std::to_string(i));
        ReadScope key(ctx_, "parent");
        if (!entry["parent"].is_number_integer()) ctx_.Fail("expected the id of an object in this file");
        const int64_t parentId = NumberReader::Integer<int64_t>(entry["parent"], ctx_);
        GameObject* parent = ctx_.resolveId(parentId);
        if (!parent) ctx_.Fail("no object with id " + std::to_string(parentId) + " in this file");
        // Tested against the links made so far, before the new one is added. If object 1 names 2
        // as its parent and 2 names 1, the first link succeeds; at the second, 1 is already below
        // 2 and the load fails.
        if (parent->transform()->IsChildOf(created[i]->transform())) ctx_.Fail("the parent chain loops");
        created[i]->transform()->SetParent(parent->transform(), false);
    }
    for (const PendingFields& p : pending_) {
        // The scopes that were open when the entry was queued have ended, so its saved location is
        // put back for error messages.
        ctx_.location = p.location;
        const TypeInfo& info = ctx_.types.Get(typeid(*p.component));
        info.ReadFields(info.fromComponent(p.component), *p.value, ctx_, true);
    }
    for (const PendingFields& p : pending_) {  // once every field of the file is in place
        ctx_.location = p.location;
        const TypeInfo& info = ctx_.types.Get(typeid(*p.component));
        info.RunChecks(info.fromComponent(p.component), ctx_);
    }
    ctx_.location = {"objects"};
    return roots;
}

GameObject* HierarchyReader::CreateEntry(const Json& entry, Scene& scene) {
    if (!entry.is_object()) ctx_.Fail("expected an object");
    for (const auto& [key, value] : entry.items())
        if (!kObjectKeys.count(key)) ctx_.Fail("unknown key \"" + key + "\"");
    if (!entry.contains("id") || !entry["id"].is_number_integer()) ctx_.Fail("every object needs an integer \"id\"");
    // The test above also lets through unsigned values beyond int64_t, such as
    // 9223372036854775808, so the conversion is left to NumberReader, with the location set to
    // "id".
    const int64_t id = [&] {
        ReadScope scope(ctx_, "id");
        return NumberReader::Integer<int64_t>(entry["id"], ctx_);
    }();
    if (ids_.count(id)) ctx_.Fail("id " + std::to_string(id) + " is used twice");

    GameObject* object = nullptr;
    const bool isPrefab = entry.contains("prefab");
    if (isPrefab) {
        ReadScope key(ctx_, "prefab");
        if (!entry["prefab"].is_string()) ctx_.Fail("expected a prefab path");
        GameObject* prefab = assets_.LoadPrefab(entry["prefab"].get<std::string>());
        ObjectCloner cloner(world_, ctx_.types);
        object = cloner.Clone(*prefab, scene, nullptr);
    } else {
        object = world_.CreateObject("GameObject", &scene);
    }
    // A prefab instance registers its root alone; the objects below it have no id in this file and
    // cannot be named as a parent.
    ids_[id] = object;

    // Returns false for an absent key, and the setter is then skipped, so a prefab instance keeps
    // the prefab's value and the defaults below never reach an object.
    auto read = [&](const char* key, auto& value) {
        if (!entry.contains(key)) return false;
        ReadScope scope(ctx_, key);
        FieldCodec<std::remove_reference_t<decltype(value)>>::Read(value, entry[key], ctx_);
        return true;
    };
    std::string name, tag;
    int layer = 0;
    bool active = true;
    if (read("name", name)) object->SetName(name);
    if (read("tag", tag)) object->SetTag(tag);
    if (read("layer", layer)) {
        if (layer < 0 || layer > 31) {
            // The scope inside read ended when it returned, so the key is entered again for the
            // error's location.
            ReadScope scope(ctx_, "layer");
            ctx_.Fail("layer must be 0..31");
        }
        object->SetLayer(layer);
    }
    if (read("active", active)) object->SetActive(active);
    ReadPose(*object, entry);
    if (entry.contains("components")) {
        ReadScope scope(ctx_, "components");
        ReadComponents(*object, entry["components"], isPrefab);
    }
    return object;
}

void HierarchyReader::ReadPose(GameObject& object, const Json& entry) {
    Transform& t = *object.transform();
    Vector3 v;
    Quaternion q;
    auto read = [&](const char* key, auto& value) {
        if (!entry.contains(key)) return false;
        ReadScope scope(ctx_, key);
        FieldCodec<std::remove_reference_t<decltype(value)>>::Read(value, entry[key], ctx_);
        return true;
    };
    // Each setter runs only after its own key was read, so sharing v cannot carry the position
    // over into the scale.
    if (read("position", v)) t.SetLocalPosition(v);
    if (read("rotation", q)) t.SetLocalRotation(q);
    if (read("scale", v)) t.SetLocalScale(v);
}

void HierarchyReader::ReadComponents(GameObject& object, const Json& list, bool overrides) {
    if (!list.is_array()) ctx_.Fail("expected an array of components");
    for (size_t i = 0; i < list.size(); ++i) {
        ReadScope at(ctx_, std::to_string(i));
        const Json& item = list[i];
        if (!item.is_object() || !item.contains("type") || !item["type"].is_string())
            ctx_.Fail("a component needs a \"type\" name");
        const std::string typeName = item["type"].get<std::string>();
        const TypeInfo* info = ctx_.types.Find(typeName);
        if (!info || !info->isComponent()) ctx_.Fail("unknown component type \"" + typeName + "\"");
        Component* component = nullptr;
        if (overrides) {
            // Matches by type alone and takes the first hit, so two override entries of one type
            // both reach the same component, the later entry being read last.
            for (const auto& c : object.components())
                if (info->fromComponent(c.get())) {
                    component = c.get();
                    break;
                }
            if (!component) ctx_.Fail("the prefab instance has no " + typeName + " to override");
        } else {
            component = info->addComponent(object);
        }
        // Keeps a pointer into the caller's JSON, which must stay unchanged until Read returns,
        // but a copy of the location, which changes as the scopes close.
        pending_.push_back({component, &item, ctx_.location});
    }
}

}  // namespace engine
