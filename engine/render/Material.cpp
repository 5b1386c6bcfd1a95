/*
 * Keeps a material's colours in a short list searched by name, where the first match is the one
 * read and written. Setting an unknown name appends it.
 */
#include "engine/render/Material.h"

#include "engine/assets/TypeBuilder.h"

#include <algorithm>

namespace engine {

bool Material::HasProperty(const std::string& property) const {
    return std::any_of(colors.begin(), colors.end(), [&](const MaterialColor& c) { return c.name == property; });
}

Color Material::GetColor(const std::string& property) const {
    for (const MaterialColor& c : colors)
        if (c.name == property) return c.value;
    // White also stands for a missing property; HasProperty tells the two apart.
    return Color(1, 1, 1, 1);
}

void Material::SetColor(const std::string& property, const Color& value) {
    for (MaterialColor& c : colors)
        if (c.name == property) return void(c.value = value);
    colors.push_back({property, value});
}

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>();
    copy->shader = shader;
    copy->colors = colors;
    // An unnamed material lends its asset path as the name. Cloning a clone adds the suffix again.
    copy->name_ = (name_.empty() ? assetPath() : name_) + " (Instance)";
    return copy;
}

void MaterialColor::Describe(TypeBuilder<MaterialColor>& type) {
    type.Field("name", &MaterialColor::name).Field("value", &MaterialColor::value);
}

void Material::Describe(TypeBuilder<Material>& type) {
    type.Field("shader", &Material::shader).Field("colors", &Material::colors);
}

}  // namespace engine
