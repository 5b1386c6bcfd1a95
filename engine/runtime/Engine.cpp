/*
 * Builds the services of a run, publishes them through the context and drives them frame by frame.
 * Step advances the clocks, starts new objects, hands out input, runs the fixed steps and updates,
 * then lets the systems finish before destroyed objects and scene requests are dealt with. Advance
 * only repeats Step. The module list is shared by the whole process and read by each constructor.
 */
#include "engine/runtime/Engine.h"

#include <cmath>
#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/DesktopJavaBridge.h"
#include "engine/platform/DesktopPlugins.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/RenderPipelineAsset.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
std::vector<EngineModule>& Modules() {
    static std::vector<EngineModule> modules;
    return modules;
}
// At most this much game time is caught up by physics steps in one frame, so a long stall cannot
// snowball into ever longer frames.
constexpr double kMaximumDeltaTime = 1.0 / 3.0;
}  // namespace

// Members are built in declaration order, so context_ receives references to members not yet
// constructed; it may keep them but not use them until later.
Engine::Engine(EngineOptions options)
    : context_({world_, scheduler_, time_, random_, clock_, applicationSettings_}),
      options_(std::move(options)),
      random_(options_.seed),
      effectsRandom_(options_.seed),
      types_(std::make_unique<TypeRegistry>()),
      settings_(std::make_unique<SettingsStore>(options_.dataDir)),
      analytics_(std::make_unique<AnalyticsClient>(options_.dataDir)),
      assets_(std::make_unique<AssetDatabase>(options_.assetsRoot, *types_)),
      eventSystem_(std::make_unique<EventSystem>()) {
    context_.Provide(*types_);
    context_.Provide(*settings_);
    context_.Provide(*analytics_);
    context_.Provide(*assets_);
    context_.Provide(*eventSystem_);
    context_.Provide(pointerPoll_);
    context_.Provide(renderSettings_);
    context_.Provide(effectsRandom_);
    auto physics = std::make_unique<PhysicsWorld>(world_);
    context_.Provide(*physics);
    // Moving the pointer leaves the object in place, so the reference given to the context stays
    // valid.
    AddSystem(std::move(physics));
    auto tweens = std::make_unique<TweenSystem>(time_);
    context_.Provide(*tweens);
    AddSystem(std::move(tweens));
    auto bridge = std::make_unique<DesktopJavaBridge>(time_);
    InstallDesktopPlugins(*bridge);
    javaBridge_ = bridge.get();
    context_.Provide<JavaBridge>(*bridge);
    context_.Provide(*bridge);
    AddSystem(std::move(bridge));
    context_.Provide(deviceFacts_);
    // Engine types go in before the modules' types, which may derive from them, and the pipeline
    // asset is fetched only after both.
    RegisterEngineTypes(*types_);
    for (const EngineModule& m : Modules()) {
        if (m.resetStatics) m.resetStatics();
        if (m.registerTypes) m.registerTypes(*types_);
    }
    renderPipeline_ = RenderPipelineAsset::OfProject(*assets_);
    context_.Provide(*renderPipeline_);
}

// Objects go while all members exist; renderSettings_ and applicationSettings_ are declared after
// world_ and would otherwise be destroyed before it.
Engine::~Engine() { world_.Clear(); }

void Engine::InstallModule(EngineModule module) {
    for (const EngineModule& m : Modules())
        if (m.name == module.name) return;
    Modules().push_back(std::move(module));
}

void Engine::AddSystem(std::unique_ptr<EngineSystem> system) { systems_.push_back(std::move(system)); }

void Engine::LoadScene(const std::string& name) {
    for (const auto& s : systems_) s->SceneUnloading();
    world_.UnloadActiveScene(name);
    assets_->LoadScene(name, world_);
}

void Engine::Step(float dt) {
    // Written as a negation so that NaN is refused too; zero is allowed.
    if (!(dt >= 0)) throw std::invalid_argument("Step needs a non-negative frame time");
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.deltaTime = paused_ ? 0 : dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;

    world_.RunStarts();
    // After Start, so a touch in the first frame of a scene finds its handlers set up.
    const std::vector<PointerInput>& inputs = input_.TakeAll();
    pointerPoll_.BeginFrame(inputs);
    eventSystem_->Process(inputs);
    FixedSteps();
    world_.RunUpdate();
    scheduler_.RunDue();
    world_.RunLateUpdate();
    for (const auto& s : systems_) s->EndFrame();
    EndOfFrame();
}

void Engine::FixedSteps() {
    // Time above the cap is dropped: after a stall of 2 s, steps of 0.02 s run 16 times, not 100.
    accumulator_ = std::min(accumulator_ + time_.deltaTime, kMaximumDeltaTime);
    const double step = time_.fixedDeltaTime;
    // The remainder carries over: with steps of 0.02, a frame of 0.05 runs two and keeps 0.01, so
    // the next 0.05 runs three. The slack of 1e-9 keeps rounding from delaying a step that is due.
    // The step must be positive for the loop to end.
    while (accumulator_ + 1e-9 >= step) {
        accumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        world_.RunFixedUpdate();
        for (const auto& s : systems_) s->FixedStep(time_.fixedDeltaTime);
        time_.inFixedStep = false;
    }
}

void Engine::EndOfFrame() {
    world_.FlushDestroyed(time_.time);
    const std::string name = context_.TakeSceneRequest();
    if (!name.empty()) LoadScene(name);
}

void Engine::Advance(float seconds, float dt) {
    if (!(dt > 0)) throw std::invalid_argument("Advance needs a positive frame time");
    // A partial last frame runs whole: 0.25 s at 0.1 gives 3 frames. The 1e-4 stops a ratio like
    // 10.00001 from adding an eleventh.
    const auto frames = static_cast<int64_t>(std::ceil(seconds / dt - 1e-4));
    for (int64_t i = 0; i < frames; ++i) Step(dt);
}

}  // namespace engine
