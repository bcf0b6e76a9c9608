#pragma once

#include <cstdint>
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/layer.h"

namespace game {

/// A sample: a 2D enemy that runs from wall to wall until it is spent, which wins the game.
class EnemyController : public Component {
public:
    static void Describe(Type<EnemyController>& type);

protected:
    void OnCreated() override { _currentHealth = health; }

private:
    void FixedUpdate() override;
    void Bounce();

    /// Walls that it can take.
    std::uint8_t health = 4;
    /// Its colour, over the share of health lost.
    Gradient healthGradient;
    float movementForce = 5;
    /// Holds to the right only.
    float maxVelocity = 10;
    float wallCollisionDetectionDistance = 2;
    LayerMask wallLayer;
    Ref<Rigidbody> _rigidbody;
    Ref<SpriteRenderer> _spriteRenderer;

    Vec2 _direction{-1, 0};
    std::uint8_t _currentHealth = 0;
};

}  // namespace game
