#pragma once
#include <memory>
#include <string>

#include "engine/runtime/Engine.h"
#include "engine/core/ObjectUtility.h"
#include "engine/math/MathTypes.h"
#include "tests/support/TestEngine.h"

class GameManager;

namespace testsupport {

/// The shipped "Framework" scene in a headless engine, loaded but before its first frame (so tests can
/// set editor values first), stepped in fixed frames of 1/60 s, and used with taps as a person would.
class FrameworkFixture {
public:
    FrameworkFixture();

    engine::Engine& engine() { return *engine_; }
    GameManager& flow();
    /// The scene's window of this type.
    template <class W>
    W& Window() {
        return *engine::FindObjectOfType<W>();
    }
    void Step() { engine_->Step(kFrame); }
    /// Presses and releases at a screen point, delivered in one frame.
    void Tap(engine::Vector2 screenPoint);
    /// The scene's object of this name, active or not.
    engine::GameObject& Object(const std::string& name);
    /// The text of the gameplay window's level label.
    std::string LevelLabel();
    /// A tap on the middle of the named object's interface rectangle.
    void TapOn(const std::string& objectName);

    static constexpr float kFrame = 1.0f / 60;

private:
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testsupport
