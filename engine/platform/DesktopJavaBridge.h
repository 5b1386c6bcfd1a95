#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaPlugin.h"

namespace engine {

struct TimeState;

/// The bridge on desktops: classes are plug-ins registered by name, each with a factory that builds an
/// object from constructor arguments, and static fields are values registered by class and name. Plug-in
/// objects are ticked once per frame by unscaled time.
class DesktopJavaBridge : public JavaBridge, public EngineSystem {
public:
    /// Builds an object from the constructor arguments, or throws JavaError when they do not fit.
    using Factory = std::function<std::unique_ptr<JavaPlugin>(const std::vector<JavaValue>& arguments)>;

    explicit DesktopJavaBridge(const TimeState& time) : time_(time) {}

    /// Makes `className` a class of this bridge, replacing a plug-in registered before under that name.
    void RegisterClass(const std::string& className, Factory factory);
    void SetStatic(const std::string& className, const std::string& field, JavaValue value);

    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaHandle Create(const std::string& className, const std::vector<JavaValue>& arguments) override;
    JavaValue Call(JavaHandle object, const std::string& method, const std::vector<JavaValue>& arguments,
                   JavaType returns) override;
    void Release(JavaHandle object) override;

    /// The live objects that are plug-ins of type T, in creation order (tests read their state).
    template <class T>
    std::vector<T*> Objects() const {
        std::vector<T*> found;
        for (const auto& [id, object] : objects_)
            if (auto* t = dynamic_cast<T*>(object.plugin.get())) found.push_back(t);
        return found;
    }

    void EndFrame() override;

private:
    struct Object {
        std::string className;
        std::unique_ptr<JavaPlugin> plugin;
    };
    const JavaMethod& Resolve(const Object& object, const std::string& method,
                              const std::vector<JavaValue>& arguments) const;

    const TimeState& time_;
    std::map<std::string, Factory> classes_;
    std::map<std::string, std::map<std::string, JavaValue>> statics_;
    std::map<uint64_t, Object> objects_;
    uint64_t lastId_ = 0;
};

}  // namespace engine
