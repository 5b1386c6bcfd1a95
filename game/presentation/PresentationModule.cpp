/*
 * Gives the engine the presentation types under string names. PresentationModule returns a
 * descriptor holding the module's name and a pointer to the registration function; nothing is
 * registered until that function is called with a registry.
 */
#include "game/presentation/PresentationModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/presentation/animations/AnimationSettingsObject.h"
#include "game/presentation/animations/SDKInit.h"
#include "game/presentation/animations/TweenAppendSequence.h"
#include "game/presentation/match/GunmanEffects.h"
#include "game/presentation/match/MatchEffects.h"
#include "game/presentation/match/ShotEffects.h"
#include "game/presentation/RenderScaleManager.h"
#include "game/presentation/pool/Pool.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/presentation/vfx/PlacingConfetti.h"
#include "game/presentation/vfx/VFX.h"
#include "game/presentation/vfx/VFXController.h"

namespace {
void RegisterPresentationTypes(engine::TypeRegistry& r) {
    using namespace Orbel::Animations;
    // The string is the type's registered name, kept apart from its C++ namespace:
    // Orbel::Visual::VFX is known just as "VFX", while a nested type carries its outer type's name
    // before a dot.
    r.Record<TweenAppendSequence::Animations>("TweenAppendSequence.Animations");
    r.Record<TweenAppendSequence::AnimationsSimultanious>("TweenAppendSequence.AnimationsSimultanious");
    r.Record<AnimationSettingsObject>("AnimationSettingsObject");
    r.Component<TweenAppendSequence>("TweenAppendSequence");
    r.Component<SDKInit>("SDKInit");
    r.Component<SoundManager>("SoundManager");
    r.Component<Pool>("Pool");
    r.Component<Orbel::Visual::VFX>("VFX");
    r.Component<Orbel::Visual::VFXController>("VFXController");
    r.Component<Orbel::Visual::PlacingConfetti>("PlacingConfetti");
    r.Record<MatchMoment>("MatchMoment");
    r.Component<MatchEffects>("MatchEffects");
    r.Component<GunmanEffects>("GunmanEffects");
    r.Component<ShotEffects>("ShotEffects");
    r.Component<RenderScaleManager>("RenderScaleManager");
}
}  // namespace

engine::EngineModule PresentationModule() { return {"presentation", RegisterPresentationTypes, nullptr}; }
