/*
 * Swaps the materials of a set of renderers for a tinted copy and puts the originals back later.
 * Remember records the rest materials, Flash applies the copy and waits, and Restore undoes it.
 * The _flashing flag ties them together: it keeps Remember from recording the flash material and
 * makes Restore do nothing when no flash is on.
 */
#include "gameplay/effects/mat_flash_effect.h"

#include "engine/content/content.h"
#include "engine/system/time.h"

namespace gameplay {

void MatFlashEffect::Describe(Type<MatFlashEffect>& type) {
    type.Name("Effects.MatFlashEffect")
        .Base<Effect>()
        .Field("flashMat", &MatFlashEffect::flashMat)
        .Field("renderers", &MatFlashEffect::renderers)
        .Field("overrideColor", &MatFlashEffect::overrideColor)
        .Field("framesCount", &MatFlashEffect::framesCount, AtLeast{0, "a count cannot be negative"});
}

void MatFlashEffect::OnCreated() {
    Require(flashMat, "flashMat");
    // Tinting a private copy leaves the shared flashMat unchanged; OnDestroyed releases the copy.
    _instantiatedFlashMat = flashMat->Clone();
    Remember();
}

void MatFlashEffect::OnDestroyed() { Content::Release(_instantiatedFlashMat); }

void MatFlashEffect::DoTrigger() {
    // Stops a running flash first, so its pending end cannot cut the new one short.
    Restore();
    _flash = StartRoutine(Flash());
}

Routine MatFlashEffect::Flash() {
    _flashing = true;
    _instantiatedFlashMat->SetColor(overrideColor);
    for (const Ref<Renderer>& renderer : renderers) {
        if (renderer) renderer->SetMaterial(_instantiatedFlashMat);
    }
    // Frames become seconds once, using the current frame's length: 5 frames at 0.02 seconds wait
    // 0.1 seconds, even if later frames are longer.
    co_await WaitForSeconds(framesCount * Time::Delta());
    Restore();
}

void MatFlashEffect::Remember() {
    if (_flashing) return;
    _renderToMat.clear();
    for (const Ref<Renderer>& renderer : renderers) _renderToMat.push_back(renderer->Materials());
}

void MatFlashEffect::Restore() {
    if (!std::exchange(_flashing, false)) return;
    _flash.Stop();
    // Entries pair up by index, so renderers must keep the order and size it had when Remember
    // ran.
    for (std::size_t i = 0; i < _renderToMat.size(); ++i) {
        if (renderers[i]) renderers[i]->SetMaterials(_renderToMat[i]);
    }
}

}  // namespace gameplay
