#pragma once

#include "tools/playtest/player.h"

namespace playtest {

/// Plays as a decent newcomer does: a barracks, a few soldiers, a market and an upgrade, then waves against the nearest
/// tower. It runs home when it is hurt, and when raiders are at its tower.
class ActivePlayer : public Player {
private:
    enum class Mood { WAITING, WORKING, RETREATING, DEFENDING };

    void Update() override;
    Mood MoodNow() const;
    bool RaidersAtHome() const;

    Routine Work();
    Routine GatherLoad(float each);
    Routine Retreat();
    Routine Defend();

    Mood _mood = Mood::WAITING;
};

}  // namespace playtest
