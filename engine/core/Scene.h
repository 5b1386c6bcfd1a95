#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A named set of root objects in hierarchy order. The engine keeps the loaded scene, a scene for
/// objects that survive loads, and a dormant scene that holds loaded prefab templates.
class Scene {
public:
    enum class Kind { Live, Persistent, Templates };
    Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    Kind kind() const { return kind_; }
    /// Objects in a template scene are never awake, active in hierarchy or stepped.
    bool live() const { return kind_ != Kind::Templates; }
    const std::vector<GameObject*>& roots() const { return roots_; }

private:
    friend class World;
    friend class Transform;
    std::string name_;
    Kind kind_;
    std::vector<GameObject*> roots_;
};

}  // namespace engine
