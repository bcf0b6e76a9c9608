#pragma once

#include "tools/playtest/player.h"

namespace playtest {

/// Plays as someone who builds and then waits: a barracks, a market, and soldiers from the trees and rocks within its
/// tower's reach, never a step further. It goes at rivals who come that near, runs to its tower when it is hurt, and
/// never attacks.
class TurtlePlayer : public Player {
private:
    enum class Mood { WAITING, WORKING, RETREATING, DEFENDING };

    void Update() override;
    Mood MoodNow() const;
    bool HarvestsAt(const Vec3& place) const override;
    /// Within the reach of its tower's cannon.
    float HomeRadius() const;
    Ref<CharacterEntity> NearestRaider() const;

    Routine Work();
    Routine Retreat();
    Routine Defend();

    Mood _mood = Mood::WAITING;
};

}  // namespace playtest
