/*
 * Recolours a renderer by swapping in a cached copy of its material, leaving the source as it was.
 * The cache only grows while this object lives.
 */
#include "game/rafts/PaintedMaterials.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void PaintedMaterials::Paint(engine::Renderer& renderer, size_t slot, const engine::Color32& colour) {
    if (slot >= renderer.sharedMaterials.size() || !renderer.sharedMaterials[slot]) return;
    if (renderer.hasInstancedMaterials()) return renderer.materials()[slot]->SetColor("_BaseColor", engine::Color::FromColor32(colour));
    std::shared_ptr<engine::Material>& material = renderer.sharedMaterials[slot];
    material = PaintedCopy(material, colour);
}

const std::shared_ptr<engine::Material>& PaintedMaterials::PaintedCopy(const std::shared_ptr<engine::Material>& source,
                                                                      const engine::Color32& colour) {
    // The second match covers a renderer that already wears the copy, so painting the same colour
    // again clones nothing. Painting a red copy blue records the red copy as the source.
    for (const Painted& p : painted_)
        if (p.colour == colour && (p.source == source || p.painted == source)) return p.painted;
    std::shared_ptr<engine::Material> copy = source->Clone();
    copy->SetColor("_BaseColor", engine::Color::FromColor32(colour));
    painted_.push_back({source, colour, std::move(copy)});
    // This reference lasts only until painted_ next grows; Paint copies it at once.
    return painted_.back().painted;
}
