#pragma once

#include "game/hero/character_animator.h"

namespace game {

class CharacterMover;

/// Feeds a hero's speed into its run cycle.
class MoverAnimator : public CharacterAnimator {
public:
    static void Describe(Type<MoverAnimator>& type);

protected:
    void OnCreated() override;

private:
    void Update() override;

    Ref<CharacterMover> mover;
};

}  // namespace game
