#pragma once

#include <vector>

#include "engine/render/renderer.h"
#include "game/layer.h"

namespace game {

/// A disc on the ground that shows a range.
class RangeController : public Component {
public:
    static constexpr PropertyId COMPONENT_WIDTH_PROPERTY{"_ComponentWidth"};

    static void Describe(Type<RangeController>& type);

    /// Grows to `range` times its first size in `time` seconds.
    void SetRange(float range, float time);
    void SetMaterials(std::vector<Ref<Material>> materials) { _renderer->SetMaterials(std::move(materials)); }
    void SetMaterial(const Ref<Material>& material) { _renderer->SetMaterial(material); }

protected:
    void OnCreated() override { RememberSize(); }

private:
    void RememberSize();

    Ref<Renderer> _renderer;

    bool _sizeKnown = false;
    Vec3 _initialScale{1};
    float _initalComponentWidth = 0;
};

}  // namespace game
