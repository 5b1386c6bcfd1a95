/*
 * Builds the services of a match when the bootstrap wakes and publishes them in static slots for
 * other components. Awake settles which bootstrap object survives, and Init then creates the
 * managers, finds the audio player, takes the tuning record and picks the level. A bootstrap from
 * a later scene load goes through Init as well, so the slots point at the new scene's services
 * while the first object stays registered. Bad set-up ends in an exception instead of an empty
 * slot for the cases tested here.
 */
#include "game/bootstrap/_GameManager.h"

#include <stdexcept>

#include "engine/assets/Instantiate.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/ObjectUtility.h"
#include "engine/core/QualitySettings.h"
#include "game/bootstrap/AudioPlayer.h"
#include "game/bootstrap/BootstrapChecks.h"
#include "game/bootstrap/GameConfig.h"
#include "game/bootstrap/Level.h"
#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"

void _GameManager::ResetStatics() {
    instance_ = nullptr;
    stageManager_ = nullptr;
    stageProgressManager_ = nullptr;
    level_ = nullptr;
    audioPlayer_ = nullptr;
    gameConfig_ = nullptr;
    currentLevel = 0;
}

void _GameManager::Awake() {
    if (instance_ && instance_.get() != this) {
        // No return follows: the duplicate must still run Init, or the newly loaded scene would
        // have no managers and no level.
        engine::Destroy(gameObject());
    } else {
        instance_ = this;
        engine::DontDestroyOnLoad(gameObject());
    }
    Init();
}

engine::GameObject* _GameManager::SpawnGameObject(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->transform()->SetParent(mainTrans.get());
    return object;
}

void _GameManager::Init() {
    // Must come before SpawnGameObject, which parents its objects to mainTrans.
    mainTrans = engine::GameObject::Create("Main")->transform();
    engine::GameObject* stage = SpawnGameObject("StageManager");
    engine::GameObject* progress = SpawnGameObject("StageProgressManager");
    stageManager_ = stage->AddComponent<StageManager>();
    stageProgressManager_ = progress->AddComponent<StageProgressManager>();
    // The player of the surviving bootstrap: a later copy goes, with its player, at the end of its first frame.
    engine::Transform* survivor = instance_->transform();
    if (survivor->childCount() == 0)
        throw std::runtime_error("the bootstrap object \"" + survivor->gameObject()->name() + "\" needs a first child with an AudioPlayer");
    audioPlayer_ = survivor->GetChild(0)->GetComponent<AudioPlayer>();
    gameConfig_ = gameConfig;
    if (!gameConfig_) throw std::runtime_error("the bootstrap \"" + gameObject()->name() + "\" has no gameConfig");

    if (SpawnLevel) {
        if (gameConfig_->Levels.empty())
            throw std::runtime_error(gameConfig_->assetPath() + ": Levels is empty, there is no level to play");
        // The hand-placed level is switched off so that it does not run beside the spawned one.
        testLevel->SetActive(false);
        const size_t count = gameConfig_->Levels.size();
        // Clamps to the last level: with 3 levels, a currentLevel of 5 gives index 2. A negative
        // value turns into a huge size_t and also ends at the last. The empty-list test above
        // keeps count - 1 from wrapping.
        const size_t index = static_cast<size_t>(currentLevel) < count ? static_cast<size_t>(currentLevel) : count - 1;
        const engine::GameObject* levelTemplate = gameConfig_->Levels[index].get();
        engine::GameObject* spawned = engine::Instantiate(levelTemplate, levelTemplate->transform()->position(),
                                                          levelTemplate->transform()->rotation());
        level_ = spawned->GetComponent<Level>();
    } else {
        // In this mode the level must be the first child of testLevel, with its Level component on
        // that child.
        level_ = testLevel->transform()->GetChild(0)->GetComponent<Level>();
    }
    engine::QualitySettings::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(300);
}

void _GameManager::Describe(engine::TypeBuilder<_GameManager>& type) {
    type.Base<engine::Behaviour>()
        .Field("gameConfig", &_GameManager::gameConfig)
        .Field("SpawnLevel", &_GameManager::SpawnLevel)
        .Field("testLevel", &_GameManager::testLevel)
        .Check(BootstrapChecks::CheckGameManager);
}
