#pragma once

#include <memory>
#include <vector>

#include "core/toolkit/singleton.h"
#include "gameplay/effects/a_tween.h"

namespace gameplay {

/// Steps the started tweens, the newest first. One that is added during a frame's walk waits for the next.
class TweenerSequencer : public LudexSingleton<TweenerSequencer> {
public:
    static void Describe(Type<TweenerSequencer>& type);

    void AddTween(const std::shared_ptr<ATween>& tween);
    void RemoveTween(ATween& tween);

private:
    void Update() override;

    std::vector<std::shared_ptr<ATween>> _tweens;
    /// What the present walk began with, since a completion may start and kill tweens.
    std::vector<std::shared_ptr<ATween>> _walk;
};

}  // namespace gameplay
