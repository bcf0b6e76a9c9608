#pragma once

#include "engine/ui/text.h"
#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class ArmyRuntimeSet;
class PlayerProfile;

/// The army's name over its hero; over a player who has not chosen one, "YOU". A plate that would cover another's, or a
/// building's hit-point bar, rises above it on the screen, so that each name stays over its own bar and can be read.
class PlayerNameUI : public EntityBehavior {
public:
    static void Describe(Type<PlayerNameUI>& type);

protected:
    void OnStarted() override;

private:
    /// Late, so that the heroes and the camera have moved.
    void LateUpdate() override;
    /// How far up the screen, in world units, this plate must stand to clear the other plates and the bars.
    float Lift() const;

    /// The room one plate takes on the screen, in world units at its hero: its width and height.
    Vec2 _plateSize{5, 1.5f};
    /// The share of the way to its place that a plate covers in a second.
    float _liftSpeed = 10;
    Ref<Text> _playerName;
    Ref<PlayerProfile> _playerProfile;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;

    /// Where it hangs from its hero when no other is near.
    Vec3 _restPosition{};
    float _lift = 0;
};

}  // namespace game
