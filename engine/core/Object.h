#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

/// Shared between an object and every Ref to it; the target is cleared when the object is deleted.
struct LifeBlock {
    Object* target = nullptr;
};

/// Base of everything that lives in a scene (game objects and components) or is loaded as an asset.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<LifeBlock>& Life() const { return life_; }
    /// Expires when the object is deleted; events use it to skip listeners that died. Made on first use:
    /// most objects never listen to anything.
    std::weak_ptr<const void> LifeToken() const;
    int64_t GetInstanceID() const { return instanceId_; }

private:
    std::shared_ptr<LifeBlock> life_;
    mutable std::shared_ptr<const bool> token_;
    int64_t instanceId_;
};

}  // namespace engine
