#include "tests/support/MatchFixture.h"

#include "game/bootstrap/StageManager.h"
#include "game/bootstrap/StageProgressManager.h"
#include "game/bootstrap/_GameManager.h"

namespace testsupport {

MatchFixture::MatchFixture(const std::string& scene, engine::EngineOptions options)
    : engine_(std::make_unique<engine::Engine>(std::move(options))) {
    engine_->LoadScene(scene);
}

StageManager& MatchFixture::stage() { return *_GameManager::stageManager(); }
StageProgressManager& MatchFixture::progress() { return *_GameManager::stageProgressManager(); }

}  // namespace testsupport
