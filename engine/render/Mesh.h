#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/render/BoneWeight.h"

namespace engine {

/// Triangles to draw: per-vertex streams (positions, normals, colours, texture-coordinate channel 2 as four
/// floats, bone weights), the bind poses of a skinned mesh, and sub-meshes, each a list of triangles by
/// vertex index. Every stream is either empty or exactly as long as the vertex list.
///
/// Loaded meshes are assets shared by everything that names their file (or primitive name); Copy() makes an
/// independent mesh to change. The renderer draws what was last uploaded: UploadMeshData() hands the current
/// data to the graphics device and keeps it readable here, so a mesh can be filled again.
class Mesh : public DataAsset {
public:
    /// An empty mesh; a loaded one carries the asset path it was loaded from.
    explicit Mesh(std::string assetPath = {});

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    const std::vector<Vector3>& vertices() const { return vertices_; }
    /// Replaces the positions. A new vertex count drops every other stream and every sub-mesh's triangles,
    /// which no longer fit.
    void SetVertices(std::vector<Vector3> vertices);

    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals);
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors);
    /// Texture-coordinate channel 2; the lit shader reads it as the specular colour.
    const std::vector<Vector4>& uv2() const { return uv2_; }
    void SetUv2(std::vector<Vector4> uv2);
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    void SetBoneWeights(std::vector<BoneWeight> weights);
    /// Per bone, the inverse of its world matrix in the pose the mesh was modelled in.
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    void SetBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

    int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
    /// Sets the number of sub-meshes; new ones are empty, cut ones are gone.
    void SetSubMeshCount(int count);
    /// The triangle list of a sub-mesh (three vertex indices a triangle); throws for an index out of range.
    const std::vector<uint32_t>& GetTriangles(int subMesh) const;
    /// Throws std::invalid_argument when the list is not whole triangles or names a vertex the mesh lacks.
    void SetTriangles(std::vector<uint32_t> triangles, int subMesh);

    /// A new mesh with every stream, sub-mesh, bind pose and the name of this one, belonging to no asset file.
    std::shared_ptr<Mesh> Copy() const;

    /// Makes the current data the one the renderer draws; the data stays readable and can be changed again.
    void UploadMeshData() { ++revision_; }
    /// Counts uploads; the renderer compares it with what it holds on the device.
    uint64_t revision() const { return revision_; }

private:
    template <class T> void CheckLength(const std::vector<T>& stream, const char* what) const;

    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<Vector4> uv2_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<std::vector<uint32_t>> subMeshes_;
    uint64_t revision_ = 1;
};

}  // namespace engine
