#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Mesh.h"

namespace engine {

/// Reads the one mesh of a glTF 2.0 file (.gltf, buffers embedded as data URIs or in files beside it).
/// Each primitive becomes a sub-mesh, in order; primitives that share their vertex accessors share their
/// vertices, others append theirs. Read: POSITION and NORMAL (three floats), COLOR_0 (three or four floats
/// or normalised integers), "_SPECULAR" (four floats: texture-coordinate channel 2), JOINTS_0 and WEIGHTS_0,
/// triangle-list indices, and the inverse bind matrices of the skin of the node that draws the mesh.
/// Every problem throws a LoadError naming the file: unreadable text, no or several meshes, a buffer outside
/// the model's folder, another primitive mode, a missing or malformed attribute, an index past the vertices.
class GltfMeshLoader {
public:
    /// `assetPath` names the file in errors and becomes the mesh's asset path; `file` is where it is.
    static std::shared_ptr<Mesh> Load(const std::filesystem::path& file, const std::string& assetPath);
};

}  // namespace engine
