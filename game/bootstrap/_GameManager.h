#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class AudioPlayer;
class GameConfig;
class Level;
class StageManager;
class StageProgressManager;

/// The bootstrap of the "Gameplay" scene: builds the match services, instantiates the level to play and
/// publishes them, the tuning record and the level counter in static slots. Wakes before every other
/// gameplay component. The first bootstrap object survives scene loads; later copies run their set-up
/// and are destroyed at the end of their first frame.
class _GameManager : public engine::Behaviour {
public:
    static constexpr int ExecutionOrder = -100;

    std::shared_ptr<::GameConfig> gameConfig;
    bool SpawnLevel = true;
    engine::Ref<engine::GameObject> testLevel;
    engine::Ref<engine::Transform> mainTrans;

    static _GameManager* instance() { return instance_.get(); }
    static StageManager* stageManager() { return stageManager_.get(); }
    static StageProgressManager* stageProgressManager() { return stageProgressManager_.get(); }
    static Level* level() { return level_.get(); }
    static AudioPlayer* audioPlayer() { return audioPlayer_.get(); }
    static ::GameConfig* GameConfig() { return gameConfig_.get(); }
    /// The same record as GameConfig(), for components that keep their own reference to it.
    static const std::shared_ptr<::GameConfig>& GameConfigAsset() { return gameConfig_; }
    /// Zero-based index of the level to play; 0 at process start, raised by the win panel.
    static inline int32_t currentLevel = 0;

    void Awake() override;

    /// Puts the slots back as a fresh process finds them.
    static void ResetStatics();

    static void Describe(engine::TypeBuilder<_GameManager>& type);

private:
    void Init();
    engine::GameObject* SpawnGameObject(const std::string& name);

    static inline engine::Ref<_GameManager> instance_;
    static inline engine::Ref<StageManager> stageManager_;
    static inline engine::Ref<StageProgressManager> stageProgressManager_;
    static inline engine::Ref<Level> level_;
    static inline engine::Ref<AudioPlayer> audioPlayer_;
    static inline std::shared_ptr<::GameConfig> gameConfig_;
};
