#pragma once

#include "tools/playtest/player.h"

namespace playtest {

/// Plays as someone in their first matches does: slow to decide, without a plan, and never on the defence.
class NovicePlayer : public Player {
private:
    void Update() override;
    bool CanPlay() const;

    Routine LookUpThenPlay();
    Routine Play();
    Routine NextDeed();
    Routine Recruit();

    bool _playing = false;
    bool _attacking = false;
    double _nextLookUp = 0;
};

}  // namespace playtest
