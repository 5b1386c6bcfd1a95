#include "game/presentation/meshutility/MeshUtilityModule.h"

#include "engine/assets/TypeBuilder.h"
#include "game/presentation/meshutility/SkinnedMeshRecolorable.h"
#include "game/presentation/meshutility/VertexStreamsRecolorable.h"

namespace {
using namespace Quarrow::Runtime::MeshUtility;

void RegisterMeshUtilityTypes(engine::TypeRegistry& r) {
    r.Record<VertexStreamsRecolorable::Colors>("VertexStreamsRecolorable.Colors");
    r.Record<SkinnedMeshRecolorable::Colors>("SkinnedMeshRecolorable.Colors");
    r.Component<VertexStreamsRecolorable>("VertexStreamsRecolorable");
    r.Component<SkinnedMeshRecolorable>("SkinnedMeshRecolorable");
}

// The caches last as long as the process; a new engine starts with them empty, as a new process would.
void ResetStatics() {
    VertexStreamsRecolorable::cachedRecolors.Clear();
    SkinnedMeshRecolorable::cachedRecolors.Clear();
}
}  // namespace

engine::EngineModule MeshUtilityModule() { return {"meshutility", RegisterMeshUtilityTypes, ResetStatics}; }
