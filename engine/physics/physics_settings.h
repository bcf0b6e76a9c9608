#pragma once

#include <vector>

#include "engine/content/data_asset.h"

namespace engine {

/// Gravity, and which layers meet. Physics reads the asset at `PATH`, if there is one, when it is first used.
class PhysicsSettings : public DataAsset {
public:
    static constexpr const char* PATH = "settings/physics";

    /// Narrows what one layer meets. A layer without a rule meets all that will meet it.
    struct LayerRule {
        static void Describe(Type<LayerRule>& type);

        int layer = 0;
        LayerMask collidesWith = LayerMask::All();
    };

    static void Describe(Type<PhysicsSettings>& type);

    /// The layers that `layer` meets, by its own rule and by theirs.
    LayerMask PartnersOf(int layer) const;

    Vec3 gravity{0, -9.81f, 0};
    std::vector<LayerRule> layers;

protected:
    void OnLoaded() override;
};

}  // namespace engine
