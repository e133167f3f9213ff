/*
 * Lists a material's values under their names in data, and blends the numeric ones of two
 * materials for gradual changes.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"

namespace Engine {

void Material::Describe(Fields& fields) {
    fields("Tint", Tint);
    fields("Emission", Emission);
    fields("Rim", Rim);
    fields("Gloss", Gloss);
    fields("Picture", Picture);
    fields("Tiling", Tiling);
    fields("Offset", Offset);
    fields("Blend", Blend);
    fields("Lit", Lit);
    fields("Fog", Fog);
    fields("DoubleSided", DoubleSided);
    fields("Decal", Decal);
}

void Material::Lerp(const Material& from, const Material& to, float t) {
    // The namespace is spelled out because the member of the same name hides the free function.
    // Each field depends on its own counterparts alone, so `from` or `to` may be this material.
    Tint = Engine::Lerp(from.Tint, to.Tint, t);
    Emission = Engine::Lerp(from.Emission, to.Emission, t);
    Rim = Engine::Lerp(from.Rim, to.Rim, t);
    Gloss = Engine::Lerp(from.Gloss, to.Gloss, t);
    Tiling = Engine::Lerp(from.Tiling, to.Tiling, t);
    Offset = Engine::Lerp(from.Offset, to.Offset, t);
}

}  // namespace Engine
