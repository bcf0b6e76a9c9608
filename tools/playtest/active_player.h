#pragma once

#include "tools/playtest/player.h"

namespace playtest {

/// Plays as a decent newcomer does: a barracks, a few soldiers, a market and an upgrade, then waves against the nearest
/// tower. It runs home when it is hurt, and when raiders are at its tower.
class ActivePlayer : public MoodyPlayer {
private:
    Mood MoodNow() const override;
    bool RaidersAtHome() const;

    Routine Work() override;
    Routine GatherLoad(float each);
    Routine Retreat() override;
    Routine Defend() override;
};

}  // namespace playtest
