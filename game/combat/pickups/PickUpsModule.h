#pragma once
#include "engine/runtime/EngineModule.h"

/// Tap-to-pick items: IPickUpAbleItem, PickAbleIngredient, PickUpAbleManager. Installed after the
/// presentation (an ingredient plays a TweenAppendSequence).
engine::EngineModule PickUpsModule();
