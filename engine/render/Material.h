#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TypeBuilderFwd.h"
#include "engine/math/Color.h"

namespace engine {

/// A named colour property of a material, as a file lists it.
struct MaterialColor {
    std::string name;
    Color value{1, 1, 1, 1};

    static void Describe(TypeBuilder<MaterialColor>& type);
};

/// Surface description for the renderer: a shader name and colour properties ("_BaseColor" is the main
/// colour). Loaded as a data asset and shared; renderers hand out their own copies for per-instance changes.
class Material : public DataAsset {
public:
    std::string shader = "Lit";
    std::vector<MaterialColor> colors;

    bool HasProperty(const std::string& property) const;
    /// The property's colour, or white when the material has no such property.
    Color GetColor(const std::string& property) const;
    void SetColor(const std::string& property, const Color& value);
    /// The main colour ("_BaseColor").
    Color color() const { return GetColor("_BaseColor"); }
    void SetColor(const Color& value) { SetColor("_BaseColor", value); }

    /// A new material with the same shader and properties, named after this one.
    std::shared_ptr<Material> Clone() const;
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    static void Describe(TypeBuilder<Material>& type);

private:
    std::string name_;
};

}  // namespace engine
