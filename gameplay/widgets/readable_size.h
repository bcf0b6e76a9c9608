#pragma once

#include "engine/scene/component.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Grows a label that stands in the world on a screen too short for it. The camera shows the same height of the world
/// on every screen, so on a short one, as a phone held sideways, the world's labels would shrink below what can be
/// read; they keep the size they have on the shortest screen that the game is laid out for.
class ReadableSize : public Component {
public:
    static void Describe(Type<ReadableSize>& type);

    /// Pixels: the height of that screen.
    static constexpr float SHORTEST_SCREEN = 960;
    /// How much larger than its own size a label is drawn on this screen, and so how much more room it takes.
    static float Factor();

protected:
    void OnStarted() override;

private:
    void LateUpdate() override;

    Vec3 _restScale{1};
};

}  // namespace gameplay
