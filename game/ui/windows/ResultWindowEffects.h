#pragma once
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/presentation/match/MatchMoment.h"
#include "game/presentation/vfx/VFXController.h"

/// The framework's result, heard and seen: at every result the flow announces (GameManager.WinEvent), the
/// win or the loss moment plays where this object stands, its effect from `effects`. The flow and its
/// windows never call it.
class ResultWindowEffects : public engine::Behaviour {
public:
    engine::Ref<Orbel::Visual::VFXController> effects;
    MatchMoment win;
    MatchMoment loss;

    void Awake() override;
    void OnDestroy() override;
    void OnResult(bool won);

    static void Describe(engine::TypeBuilder<ResultWindowEffects>& type);
};
