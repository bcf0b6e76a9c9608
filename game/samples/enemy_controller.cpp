/*
 * Pushes a 2D body along its heading at each physics step and turns it round when a ray ahead
 * meets a wall. Each turn costs a health point and moves the colour along the gradient, and the
 * one that takes the last point wins the game.
 */
#include "game/samples/enemy_controller.h"

#include "engine/physics/physics.h"
#include "gameplay/flow/game_flow.h"

namespace game {

void EnemyController::Describe(Type<EnemyController>& type) {
    type.Name("EnemyController")
        .Field("health", &EnemyController::health)
        .Field("healthGradient", &EnemyController::healthGradient)
        .Field("movementForce", &EnemyController::movementForce, AtLeast{0, "a force cannot be negative"})
        .Field("maxVelocity", &EnemyController::maxVelocity, AtLeast{0, "a speed cannot be negative"})
        .Field("wallCollisionDetectionDistance", &EnemyController::wallCollisionDetectionDistance,
               AtLeast{0, "a reach cannot be negative"})
        .Field("wallLayer", &EnemyController::wallLayer)
        .Sibling("_rigidbody", &EnemyController::_rigidbody)
        .Sibling("_spriteRenderer", &EnemyController::_spriteRenderer);
}

void EnemyController::FixedUpdate() {
    const Vec3 heading(_direction, 0);
    if (_rigidbody->Velocity().x < maxVelocity) _rigidbody->AddForce(heading * movementForce);
    // Turning flips the ray too, so the next step looks away from the wall that was just counted.
    if (Physics::Raycast({GetTransform().Position(), heading}, wallCollisionDetectionDistance, wallLayer)) Bounce();
}

void EnemyController::Bounce() {
    _direction = -_direction;
    // A spent enemy still turns, but it cannot win twice, and the unsigned counter cannot wrap
    // from 0 to 255.
    if (_currentHealth == 0) return;

    --_currentHealth;
    // With a health of 4, the first turn leaves 3 and reads the gradient at 0.25, and the last
    // reads it at 1. The cast keeps the division from truncating.
    _spriteRenderer->SetColor(healthGradient.Evaluate(1 - static_cast<float>(_currentHealth) / health));
    if (_currentHealth > 0) return;
    // Set before the trigger, so that the result is already there when the flow moves on.
    GameFlow::Instance()->SetBool(GameFlowParameters::HasWon, true);
    GameFlow::Instance()->SetTrigger(GameFlowParameters::OnContinue);
}

}  // namespace game
