#pragma once

#include "engine/render/renderer.h"
#include "game/layer.h"

namespace game {

/// The disc on the ground that shows how far a tower reaches.
class TowerRangeController : public Component {
public:
    static void Describe(Type<TowerRangeController>& type);

    void SetMaterials(std::vector<Ref<Material>> materials);
    /// Grows to that diameter in `time` seconds; at once for 0.
    void SetRange(float range, float time);
    void SetShown(bool shown) { _renderer->SetEnabled(shown); }

protected:
    void OnCreated() override;

private:
    Ref<Renderer> _renderer;

    Vec3 _initialScale{1};
};

}  // namespace game
