#pragma once
#include <memory>
#include <vector>

#include "engine/math/Color32.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

/// A raft's painted materials: one copy of a material per main colour ("_BaseColor"), shared by every
/// renderer of the raft painted that way, so that painting a plate copies no material once its raft has
/// painted one like it. A renderer that already holds copies of its own (`Renderer::materials()`) is
/// painted in its own copy instead, so that whoever took the copies still holds the renderer's colour.
class PaintedMaterials {
public:
    /// Paints material `slot` of `renderer` (nothing when it has no such material).
    void Paint(engine::Renderer& renderer, size_t slot, const engine::Color32& colour);

private:
    struct Painted {
        std::shared_ptr<engine::Material> source;
        engine::Color32 colour;
        std::shared_ptr<engine::Material> painted;
    };

    const std::shared_ptr<engine::Material>& PaintedCopy(const std::shared_ptr<engine::Material>& source, const engine::Color32& colour);

    std::vector<Painted> painted_;
};
