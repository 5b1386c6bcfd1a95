/*
 * Loads the scene and turns a test's requests into object lookups and pointer input. A tap ends
 * with one Step, so the frame that handles it has run when the call returns.
 */
#include "tests/support/FrameworkFixture.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/GameManager.h"

namespace testsupport {

FrameworkFixture::FrameworkFixture() : engine_(std::make_unique<engine::Engine>(TestOptions(GameAssetsRoot()))) {
    engine_->LoadScene("Framework");
}

GameManager& FrameworkFixture::flow() { return *GameManager::Instance(); }

// Searches each root's hierarchy, inactive objects included, and returns the first match if a name
// occurs twice.
engine::GameObject& FrameworkFixture::Object(const std::string& name) {
    for (engine::GameObject* root : engine_->world().activeScene().roots())
        for (engine::Transform* t : root->GetComponentsInChildren<engine::Transform>(true))
            if (t->gameObject()->name() == name) return *t->gameObject();
    throw std::logic_error("the scene has no object \"" + name + "\"");
}

std::string FrameworkFixture::LevelLabel() { return Object("LevelText").GetComponent<engine::RichText>()->text; }

void FrameworkFixture::Tap(engine::Vector2 screenPoint) {
    engine_->Input().PointerDown(0, screenPoint);
    engine_->Input().PointerUp(0, screenPoint);
    Step();
}

void FrameworkFixture::TapOn(const std::string& objectName) {
    const engine::GameObject* object = engine::GameObject::Find(objectName);
    if (!object) throw std::logic_error("no active object \"" + objectName + "\" to tap on");
    const engine::Rect area = engine::RectLayout::ScreenRect(*object->GetComponent<engine::RectTransform>());
    // The middle is the lower corner plus half the size: a minimum of (100, 200) and a size of
    // (80, 40) give (140, 220).
    Tap(area.min + area.size * 0.5f);
}

}  // namespace testsupport
