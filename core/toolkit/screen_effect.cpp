#include "core/toolkit/screen_effect.h"

#include "engine/content/content.h"
#include "engine/render/graphics.h"

namespace core {

void ScreenEffect::Describe(Type<ScreenEffect>& type) {
    type.Name("Graphic.ScreenEffect").Field("shader", &ScreenEffect::shader).Field("Progress", &ScreenEffect::Progress);
}

void ScreenEffect::OnCreated() {
    Require(shader, "shader");
    material = Material::Create(shader);
}

void ScreenEffect::OnDestroyed() {
    if (material) Content::Release(material);
}

void ScreenEffect::OnRenderImage(const Ref<Texture>& source, const Ref<RenderTexture>& destination) {
    if (material) WriteProperties(*material);
    Graphics::Blit(source, destination, material);
}

}  // namespace core
