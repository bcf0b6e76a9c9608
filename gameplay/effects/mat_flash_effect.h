#pragma once

#include "engine/render/renderer.h"
#include "gameplay/effects/effect.h"

namespace gameplay {

/// Draws some renderers with another material for a few frames.
class MatFlashEffect : public Effect {
public:
    static void Describe(Type<MatFlashEffect>& type);

protected:
    void OnCreated() override;
    void OnStarted() override { Remember(); }
    void OnDeactivated() override { Restore(); }
    void OnDestroyed() override;
    void DoTrigger() override;

private:
    Routine Flash();
    void Remember();
    void Restore();

    Ref<Material> flashMat;
    std::vector<Ref<Renderer>> renderers;
    /// Given to this effect's own copy of `flashMat`.
    Color overrideColor{1, 0, 0, 1};
    int framesCount = 5;

    /// The materials of rest, for each of `renderers`.
    std::vector<std::vector<Ref<Material>>> _renderToMat;
    Ref<Material> _instantiatedFlashMat;
    RoutineHandle _flash;
    bool _flashing = false;
};

}  // namespace gameplay
