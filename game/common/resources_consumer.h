#pragma once

#include <vector>

#include "engine/system/time.h"
#include "game/common/a_range_item_checker.h"
#include "game/hero/character_mover.h"

namespace game {

class ResourceRewardData;

/// Something that resources can be poured into.
class IConsumer {
public:
    virtual ~IConsumer() = default;
    virtual const std::vector<Ref<ResourceRewardData>>& RecipeResources() const = 0;
    virtual bool Completed() const = 0;
    virtual float RemainingAmount(const Ref<ResourceRewardData>& kind) const = 0;
    virtual void Consume(const Ref<ResourceRewardData>& kind, float amount) = 0;
};

enum class ConsumerState { IDLE, FOUND_CONSUMER, CONSUME };

/// Pours a hero's resources into the closest consumer in range, at a fixed rate. `T` is an `IRangeItem` and an
/// `IConsumer`. A subclass describes itself with `Base<ResourcesConsumer<T>>()`.
template <class T>
class ResourcesConsumer : public ARangeItemChecker<T> {
public:
    using STATE = ConsumerState;

    /// A hero whose squared speed is no more than this stands still.
    static constexpr float MIN_MOVE_SQR_MAG = 0.2f;

    static void Describe(Type<ResourcesConsumer>& type) {
        type.Generic("Utils.ResourcesConsumer")
            .template Base<EntityBehavior>()
            .Field("_hasToStopToConsume", &ResourcesConsumer::_hasToStopToConsume)
            .Sibling("_characterMover", &ResourcesConsumer::_characterMover);
    }

    const Ref<T>& CurrentConsumer() const { return _currentConsumer; }
    STATE State() const { return _state; }

protected:
    /// Of each kind.
    virtual float AmountPerSeconds() const = 0;
    /// Seconds from finding a consumer to the first pouring.
    virtual float BuildDelay() const = 0;
    virtual bool CanConsume(const Ref<ResourceRewardData>& kind) const = 0;
    /// Takes the amount from the hero, or what it has if that is less, and gives what it took.
    virtual float DoConsume(const Ref<ResourceRewardData>& kind, float amount) = 0;
    virtual void OnStateUpdated(STATE state) = 0;

    void SetState(STATE state) {
        if (std::exchange(_state, state) != state) OnStateUpdated(state);
    }

private:
    void Update() override {
        if (_state == STATE::IDLE) {
            _currentConsumer = this->FindClosest();
            if (!_currentConsumer) return;
            SetState(STATE::FOUND_CONSUMER);
            _startBuildTime = Time::Now();
        }
        if (!_currentConsumer || !this->IsInRange(*_currentConsumer) || _currentConsumer->Completed()) {
            SetState(STATE::IDLE);
            _currentConsumer = nullptr;
            return;
        }
        Build();
    }

    void Build() {
        if (_hasToStopToConsume && SqrLength(_characterMover->Direction()) > MIN_MOVE_SQR_MAG) return;
        if (Time::Now() - _startBuildTime < BuildDelay()) return;

        T& consumer = *_currentConsumer;
        for (const Ref<ResourceRewardData>& kind : consumer.RecipeResources()) {
            if (!CanConsume(kind)) {
                SetState(STATE::FOUND_CONSUMER);
                continue;
            }
            SetState(STATE::CONSUME);
            const float amount = std::min(AmountPerSeconds() * Time::Delta(), consumer.RemainingAmount(kind));
            if (amount == 0) continue;
            // A hero with less than a frame's share left gives no more than that.
            consumer.Consume(kind, DoConsume(kind, amount));
        }
    }

    bool _hasToStopToConsume = false;
    Ref<CharacterMover> _characterMover;

    Ref<T> _currentConsumer;
    double _startBuildTime = 0;
    STATE _state = STATE::IDLE;
};

}  // namespace game
