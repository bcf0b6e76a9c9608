/*
 * Builds materials from a shader's defaults with the material's own properties laid over them, and
 * describes and clones them field by field.
 */
#include "engine/render/material.h"

#include "engine/content/content.h"

namespace engine {

void Describe(EnumType<BlendMode>& type) {
    type.Name("BlendMode")
        .Value("OPAQUE", BlendMode::OPAQUE)
        .Value("ALPHA", BlendMode::ALPHA)
        .Value("ADDITIVE", BlendMode::ADDITIVE);
}

void Material::Describe(Type<Material>& type) {
    type.Name("Material")
        .Field("shader", &Material::shader)
        .Field("blend", &Material::blend)
        .Field("lit", &Material::lit)
        .Field("doubleSided", &Material::doubleSided)
        .Field("order", &Material::order)
        .Field("behind", &Material::behind)
        .Field("properties", &Material::properties);
}

Ref<Material> Material::Create(const Ref<Shader>& shader) {
    const Ref<Material> material = Content::Create<Material>(shader ? shader->Name() : "Material");
    material->shader = shader;
    // The shader has to be set by now, since OnLoaded takes the defaults from it.
    material->OnLoaded();
    return material;
}

Ref<Material> Material::Clone() const {
    const Ref<Material> copy = Content::Create<Material>(Name());
    // Copies the values as they are now, including those set after loading.
    static_cast<PropertyBlock&>(*copy) = *this;
    copy->shader = shader;
    copy->blend = blend;
    copy->lit = lit;
    copy->doubleSided = doubleSided;
    copy->order = order;
    copy->behind = behind;
    return copy;
}

void Material::OnLoaded() {
    // This replaces the whole block, so it comes first: defaults a = 1 and b = 2 with b = 5
    // written give a = 1 and b = 5.
    if (shader) static_cast<PropertyBlock&>(*this) = shader->properties;
    for (const Entry& entry : properties.Entries()) Set(entry.id, entry.value);
}

}  // namespace engine
