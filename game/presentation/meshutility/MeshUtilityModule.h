#pragma once
#include "engine/runtime/EngineModule.h"

/// The mesh-utility module: per-instance recolouring of static and skinned models through vertex colours
/// (VertexStreamsRecolorable, SkinnedMeshRecolorable), with their caches of recoloured meshes.
engine::EngineModule MeshUtilityModule();
