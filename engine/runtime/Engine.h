#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ApplicationSettings.h"
#include "engine/core/Clock.h"
#include "engine/core/EngineContext.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Scheduler.h"
#include "engine/core/TimeState.h"
#include "engine/core/World.h"
#include "engine/input/InputQueue.h"
#include "engine/input/PointerPoll.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/EffectsRandom.h"
#include "engine/render/RenderSettingsData.h"
#include "engine/runtime/EngineModule.h"

namespace engine {

class AnalyticsClient;
class AssetDatabase;
class DesktopJavaBridge;
class EngineSystem;
class EventSystem;
class RenderPipelineAsset;
class SettingsStore;
class TypeRegistry;

struct EngineOptions {
    std::string assetsRoot = "assets";
    bool headless = true;
    uint64_t seed = 0;
    std::string dataDir = ":memory:";  // settings store and outboxes; ":memory:" keeps nothing on disk
};

/// The engine for one run: the world of objects, the clocks, the scheduler, the random generator, the
/// settings store, the assets, composed from the layers below. Exactly one Engine is alive at a time; the
/// static facades (Time, Random, SceneManager, GameObject::Create, ...) reach its state through the
/// EngineContext it installs.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Installs a module for every Engine created afterwards, after those installed before it (so its types
    /// may derive from theirs); installing the same name again is a no-op.
    static void InstallModule(EngineModule module);

    /// Loads a scene from assets/scenes/<name>.scene.json now, replacing the active scene.
    void LoadScene(const std::string& name);
    /// One frame of `dt` seconds (see the frame order in the architecture notes).
    void Step(float dt);
    /// Frames of `dt` until `seconds` of unscaled time have passed.
    void Advance(float seconds, float dt);
    /// While paused, frames still run (the interface updates and draws) but the simulation clock stands:
    /// no game time passes, so no physics steps, delayed calls, routines or tweens move on.
    void SetPaused(bool paused) { paused_ = paused; }
    bool paused() const { return paused_; }

    const EngineOptions& options() const { return options_; }
    World& world() { return world_; }
    Scheduler& scheduler() { return scheduler_; }
    TimeState& time() { return time_; }
    RandomGenerator& random() { return random_; }
    Clock& clock() { return clock_; }
    SettingsStore& Settings() { return *settings_; }
    AnalyticsClient& Analytics() { return *analytics_; }
    /// The bridge to platform classes: desktop plug-ins registered by class name.
    DesktopJavaBridge& javaBridge() { return *javaBridge_; }
    /// The machine as SystemInfo reports it; tests may set their own.
    DeviceFacts& deviceFacts() { return deviceFacts_; }
    TypeRegistry& types() { return *types_; }
    AssetDatabase& assets() { return *assets_; }
    RenderSettingsData& renderSettings() { return renderSettings_; }
    /// The render pipeline settings the renderer draws with (GraphicsSettings::renderPipelineAsset).
    RenderPipelineAsset& renderPipeline() { return *renderPipeline_; }
    ApplicationSettings& applicationSettings() { return applicationSettings_; }
    /// Pointer events for the next Step; the event system delivers them after its Start calls.
    InputQueue& Input() { return input_; }
    /// What the pointers did in the current frame (the primary pointer's press), for polling game code.
    PointerPoll& pointerPoll() { return pointerPoll_; }
    EventSystem& eventSystem() { return *eventSystem_; }

    /// Asks for a scene load at the end of the current frame.
    void RequestSceneLoad(const std::string& name) { context_.RequestSceneLoad(name); }
    /// Adds a system stepped with the physics steps and the frame (physics, rendering, audio).
    void AddSystem(std::unique_ptr<EngineSystem> system);
    template <class T> T* GetSystem() const {
        for (const auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

private:
    void FixedSteps();
    void EndOfFrame();

    EngineContext context_;  // first: installed before anything else is built, uninstalled last
    EngineOptions options_;
    TimeState time_;
    RandomGenerator random_;
    EffectsRandom effectsRandom_;
    Clock clock_;
    std::unique_ptr<TypeRegistry> types_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<AnalyticsClient> analytics_;  // events of this run, sent to <dataDir>/analytics.jsonl
    std::unique_ptr<AssetDatabase> assets_;
    std::shared_ptr<RenderPipelineAsset> renderPipeline_;
    Scheduler scheduler_{time_};
    DesktopJavaBridge* javaBridge_ = nullptr;  // one of the systems
    DeviceFacts deviceFacts_ = DeviceFacts::OfThisMachine();
    std::vector<std::unique_ptr<EngineSystem>> systems_;
    InputQueue input_;
    PointerPoll pointerPoll_;
    std::unique_ptr<EventSystem> eventSystem_;
    World world_;  // last: its objects are torn down while the services above still exist
    RenderSettingsData renderSettings_;
    ApplicationSettings applicationSettings_;
    double accumulator_ = 0;
    bool paused_ = false;
};

}  // namespace engine
