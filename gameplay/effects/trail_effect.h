#pragma once

#include "engine/render/trail_renderer.h"
#include "gameplay/layer.h"

namespace gameplay {

/// Keeps the trails of a pooled object from drawing a streak from where it last was.
class TrailEffect : public Component {
public:
    /// A move longer than this in one frame is a jump.
    static constexpr float trailClearMinDistance = 20;

    static void Describe(Type<TrailEffect>& type);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Update() override;
    Routine ShowSoon();
    void Show(bool shown);

    float activationDelay = 0.1f;

    std::vector<Ref<TrailRenderer>> trails;
    Vec3 previousPosition;
};

}  // namespace gameplay
