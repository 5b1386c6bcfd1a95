#pragma once
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

class Clock;
class RandomGenerator;
class Scheduler;
class World;
struct ApplicationSettings;
struct TimeState;

/// The state of the running engine as the static facades (Time, Random, SceneManager, GameObject::Create,
/// Invoke, ...) reach it. The runtime's Engine owns that state and one context for its lifetime; creating
/// the context installs it, destroying it uninstalls it, and at most one is installed at a time.
///
/// Beside the core state it holds the services of the layers between the core and the runtime (the type
/// registry, the asset database, the physics world, ...), found by their type, so code in those layers
/// reaches the running one without knowing the runtime that composes them.
class EngineContext {
public:
    struct CoreState {
        World& world;
        Scheduler& scheduler;
        TimeState& time;
        RandomGenerator& random;
        Clock& clock;
        ApplicationSettings& applicationSettings;
    };

    /// Installs this context; throws std::logic_error when another one is installed.
    explicit EngineContext(CoreState core);
    ~EngineContext();
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;

    /// The installed context; throws std::logic_error when no engine is running.
    static EngineContext& Current();
    /// Whether an engine is running (a context is installed).
    static bool IsInstalled();

    World& world() const { return core_.world; }
    Scheduler& scheduler() const { return core_.scheduler; }
    TimeState& time() const { return core_.time; }
    RandomGenerator& random() const { return core_.random; }
    Clock& clock() const { return core_.clock; }
    ApplicationSettings& applicationSettings() const { return core_.applicationSettings; }

    /// A scene load asked for during the frame; the engine runs it at the end of the frame.
    void RequestSceneLoad(std::string name) { pendingScene_ = std::move(name); }
    /// The requested scene (empty when none), clearing the request.
    std::string TakeSceneRequest() { return std::exchange(pendingScene_, {}); }

    /// Makes `service` the one of its type that Get and Find return; it must outlive the context.
    template <class T>
    void Provide(T& service) {
        for (Service& s : services_)
            if (s.key == Key<T>()) {
                s.object = &service;
                return;
            }
        services_.push_back({Key<T>(), &service});
    }
    /// The provided service of type T, or nullptr.
    template <class T>
    T* Find() const {
        for (const Service& s : services_)
            if (s.key == Key<T>()) return static_cast<T*>(s.object);
        return nullptr;
    }
    /// The provided service of type T; throws std::logic_error when there is none.
    template <class T>
    T& Get() const {
        if (T* service = Find<T>()) return *service;
        MissingService(typeid(T).name());
    }

private:
    struct Service {
        const void* key;
        void* object;
    };
    /// One address per type, the same in every translation unit.
    template <class T>
    static const void* Key() {
        static const char key = 0;
        return &key;
    }
    [[noreturn]] static void MissingService(const char* typeName);

    CoreState core_;
    std::vector<Service> services_;
    std::string pendingScene_;
};

}  // namespace engine
