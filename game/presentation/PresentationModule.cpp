#include "game/presentation/PresentationModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/presentation/animations/AnimationSettingsObject.h"
#include "game/presentation/animations/SDKInit.h"
#include "game/presentation/animations/TweenAppendSequence.h"

namespace {
void RegisterTypes(engine::TypeRegistry& r) {
    using namespace Orbel::Animations;
    r.Record<TweenAppendSequence::Animations>("TweenAppendSequence.Animations");
    r.Record<TweenAppendSequence::AnimationsSimultanious>("TweenAppendSequence.AnimationsSimultanious");
    r.Record<AnimationSettingsObject>("AnimationSettingsObject");
    r.Component<TweenAppendSequence>("TweenAppendSequence");
    r.Component<SDKInit>("SDKInit");
}
}  // namespace

engine::EngineModule PresentationModule() { return {"presentation", RegisterTypes, nullptr}; }
