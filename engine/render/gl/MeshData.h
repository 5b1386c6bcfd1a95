#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// Triangles on the CPU: interleaved position and normal (six floats a vertex) and indices.
struct MeshData {
    static constexpr int kFloatsPerVertex = 6;
    std::vector<float> vertices;
    std::vector<uint32_t> indices;

    uint32_t vertexCount() const { return static_cast<uint32_t>(vertices.size() / kFloatsPerVertex); }
};

}  // namespace engine
