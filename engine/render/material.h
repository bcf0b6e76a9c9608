#pragma once

#include <string>

#include "engine/content/data_asset.h"
#include "engine/render/property_block.h"

namespace engine {

/// A GLSL file and the defaults of its properties. docs/art.md says what the file may define.
class Shader : public DataAsset {
public:
    static void Describe(Type<Shader>& type);

    const std::string& Source() const { return _source; }
    /// False without a source, and once the device has refused to compile it.
    bool IsSupported() const { return !_source.empty() && !_refused; }
    void MarkRefused() { _refused = true; }

    PropertyBlock properties;

protected:
    void OnLoaded() override;

private:
    std::string file;

    std::string _source;
    bool _refused = false;
};

enum class BlendMode { OPAQUE, ALPHA, ADDITIVE };
void Describe(EnumType<BlendMode>& type);

/// How a surface is drawn: a shader and its named properties. Materials with equal values share draw calls, so a
/// copy costs nothing to draw. One made in code belongs to the content library until `Content::Release`.
class Material : public DataAsset, public PropertyBlock {
public:
    static void Describe(Type<Material>& type);

    /// It starts with the shader's defaults.
    static Ref<Material> Create(const Ref<Shader>& shader = {});
    Ref<Material> Clone() const;

    /// Unset: the colours of the mesh, as they are.
    Ref<Shader> shader;
    BlendMode blend = BlendMode::OPAQUE;
    bool lit = true;
    bool doubleSided = false;
    /// Among blended materials, lower draws first; below 0 it lies under the blob shadows.
    int order = 0;

protected:
    void OnLoaded() override;

private:
    /// As written in content. `OnLoaded` lays them over the shader's defaults.
    PropertyBlock properties;
};

}  // namespace engine
