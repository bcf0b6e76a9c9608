#pragma once

#include <optional>
#include "game/match/in_game_state.h"
#include "gameplay/effects/animator_optimizer.h"

namespace game {

/// Points out the player's hero during the intro of every match. It is gone by the time play starts, however far it
/// got: a step of its own that did not come, or a display longer than the intro, leaves no arrow over the match.
class IntroArrow : public Component {
public:
    static void Describe(Type<IntroArrow>& type);

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    void Appear();
    void Hover();
    void Vanish();
    bool InIntro() const;

    /// Once it has appeared.
    float _displayDuration = 5;
    float _delayBeforeStart = 1;
    Ref<InGameState> _inGameState;
    Ref<Animator> _animator;

    std::optional<AnimatorOptimizer> _animatorOptimizer;
    bool _shown = false;
};

}  // namespace game
