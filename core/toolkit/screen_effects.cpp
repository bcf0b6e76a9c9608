#include "core/toolkit/screen_effects.h"

#include "engine/content/content.h"
#include "engine/math/damping.h"
#include "engine/render/graphics.h"
#include "engine/system/log.h"
#include "engine/system/screen.h"
#include "engine/system/time.h"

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

void ShockWave::Describe(Type<ShockWave>& type) {
    type.Name("Graphic.ShockWave")
        .Base<ScreenEffect>()
        .Field("WaveWidth", &ShockWave::WaveWidth)
        .Field("Force", &ShockWave::Force)
        .Field("Origin", &ShockWave::Origin);
}

void ShockWave::WriteProperties(PropertyBlock& properties) {
    properties.SetFloat("_Progress", Progress);
    properties.SetFloat("_Width", WaveWidth);
    properties.SetFloat("_Force", Force);
    properties.SetVector("_Origin", Origin);
}

void MaskedScreenEffect::Describe(Type<MaskedScreenEffect>& type) {
    type.Name("Graphic.MaskedScreenEffect")
        .Base<ScreenEffect>()
        .Field("Gradient", &MaskedScreenEffect::Gradient)
        .Field("Offset", &MaskedScreenEffect::Offset)
        .Field("Scale", &MaskedScreenEffect::Scale);
}

void MaskedScreenEffect::WriteProperties(PropertyBlock& properties) {
    properties.SetFloat("_Gradient", Gradient);
    properties.SetFloat("_Progress", Progress);
    properties.SetVector("_Offset", Offset);
    properties.SetVector("_Scale", Scale);
}

void Deform::Describe(Type<Deform>& type) {
    type.Name("Graphic.Deform").Base<MaskedScreenEffect>().Field("Force", &Deform::Force).Field("Mask", &Deform::Mask);
}

void Deform::WriteProperties(PropertyBlock& properties) {
    MaskedScreenEffect::WriteProperties(properties);
    properties.SetFloat("_Force", Force);
    properties.SetTexture("_DeformTexture", Mask);
}

void Dissolve::Describe(Type<Dissolve>& type) {
    type.Name("Dissolve")
        .Base<MaskedScreenEffect>()
        .Field("DissolveMask", &Dissolve::DissolveMask)
        .Field("DissolveColor", &Dissolve::DissolveColor)
        .Field("PerspectiveFactor", &Dissolve::PerspectiveFactor);
}

void Dissolve::WriteProperties(PropertyBlock& properties) {
    Offset = Vec2(GetTransform().Position()) * PerspectiveFactor;
    MaskedScreenEffect::WriteProperties(properties);
    properties.SetTexture("_Mask", DissolveMask);
    properties.SetColor("_DissolveColor", DissolveColor);
}

void DirectionalBlur::Describe(Type<DirectionalBlur>& type) {
    type.Name("FX.DirectionalBlur")
        .Base<ScreenEffect>()
        .Field("smoothTime", &DirectionalBlur::smoothTime)
        .Field("blurStrength", &DirectionalBlur::blurStrength)
        .Field("ScreenSpaceCenter", &DirectionalBlur::ScreenSpaceCenter);
}

float DirectionalBlur::Dpi() { return Screen::Dpi() > 0 ? Screen::Dpi() : DefaultDpi; }

void DirectionalBlur::OnCreated() {
    if (!shader || !shader->IsSupported()) {
        SetEnabled(false);
        Log::Error("Shader not supported");
        return;
    }
    ScreenEffect::OnCreated();
    material->SetFloat("_ScreenDensity", Dpi());
}

void DirectionalBlur::WriteProperties(PropertyBlock& properties) {
    actualProgress =
        smoothTime > 0 ? SmoothDamp(actualProgress, Progress, progressVelocity, smoothTime, Time::Delta()) : Progress;
    properties.SetVector("_Center", ScreenSpaceCenter);
    properties.SetFloat("_Progress", actualProgress * blurStrength * Dpi());
}

}  // namespace core
