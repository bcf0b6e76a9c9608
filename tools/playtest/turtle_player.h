#pragma once

#include "tools/playtest/player.h"

namespace playtest {

/// Plays as someone who builds and then waits: a barracks, a market, and soldiers from the trees and rocks within its
/// tower's reach, never a step further. It goes at rivals who come that near, runs to its tower when it is hurt, and
/// never attacks.
class TurtlePlayer : public MoodyPlayer {
private:
    Mood MoodNow() const override;
    bool HarvestsAt(const Vec3& place) const override;
    /// Within the reach of its tower's cannon.
    float HomeRadius() const;
    Ref<CharacterEntity> NearestRaider() const;

    Routine Work() override;
    Routine Retreat() override;
    Routine Defend() override;
};

}  // namespace playtest
