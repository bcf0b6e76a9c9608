#pragma once

#include "engine/ui/text.h"
#include "game/layer.h"
#include "gameplay/entities/entity_behavior.h"

namespace game {

class ArmyController;
class ArmyRuntimeSet;
class UnitController;
struct UnitAddedEvent;
struct UnitRemovedEvent;

/// Floats over the middle of a hero's soldiers and says how strong they are. It is off while there are none.
class UnitsCounterUI : public EntityBehavior {
public:
    static constexpr int UPDATE_FRAMES_COUNT = 10;

    static void Describe(Type<UnitsCounterUI>& type);

protected:
    void OnCreated() override;

private:
    void Update() override;
    void OnUnitAdded(Ref<UnitController> unit);
    void OnUnitRemoved(Ref<UnitController> unit);
    void AddToCount(int weight);
    Vec3 AveragePosition() const;

    /// The share of the way that it covers in a second.
    float _lerpSpeed = 5;
    /// At or below its own object.
    Ref<Text> _textCount;
    Ref<ArmyRuntimeSet> _armyRuntimeSet;
    Ref<UnitAddedEvent> _unitAddedEvent;
    Ref<UnitRemovedEvent> _unitRemovedEvent;

    Ref<ArmyController> _armyController;
    int _count = 0;
    int _framesCount = 0;
    Vec3 _averagePosition;
};

}  // namespace game
