#pragma once
#include <cstdint>
#include <string>

#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

/// The label floating over a raft: its name and score, the same apparent size at any camera distance,
/// growing and rising a little with the score.
class ScoreText : public engine::Behaviour {
public:
    static constexpr float changingScaleSpeed = 0.01f;
    static constexpr float changingYPosSpeed = 3;
    static constexpr float yPos = 10;

    engine::Ref<engine::Transform> cameraTransform;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Text> text;
    std::string playerName;
    int32_t pistolUnits = 0;
    int32_t rifleUnits = 0;
    int32_t minigunUnits = 0;
    int32_t scorePerPistolUnit = 0;
    int32_t scorePerRifleUnit = 0;
    int32_t scorePerMinigunUnit = 0;
    int64_t score = 0;  // 64 bits: the product of a large raft's counts and scores does not fit 32
    float scoreTextScale = 0.0008f;

    void Awake() override;
    void LateUpdate() override;
    void UpdateUnitsNumber(int32_t pistol, int32_t rifle, int32_t minigun);
    void SetPlayerName(const std::string& name);

    static void Describe(engine::TypeBuilder<ScoreText>& type);

private:
    void RefreshText();
};
