/*
 * Plays one of two configured moments at this object's position whenever the game flow's result
 * event fires, picking the moment by the flag the event carries.
 */
#include "game/ui/windows/ResultWindowEffects.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "game/framework/GameManager.h"

void ResultWindowEffects::Awake() { GameManager::WinEvent.AddListener(this, &ResultWindowEffects::OnResult); }

// The event is a static member and does not end with this object, so the subscription made in
// Awake has to be taken back here.
void ResultWindowEffects::OnDestroy() { GameManager::WinEvent.RemoveListener(this, &ResultWindowEffects::OnResult); }

void ResultWindowEffects::OnResult(bool won) {
    (won ? win : loss).Play(effects.get(), transform()->position());
}

void ResultWindowEffects::Describe(engine::TypeBuilder<ResultWindowEffects>& type) {
    type.Base<engine::Behaviour>()
        .Field("effects", &ResultWindowEffects::effects)
        .Field("win", &ResultWindowEffects::win)
        .Field("loss", &ResultWindowEffects::loss);
}
