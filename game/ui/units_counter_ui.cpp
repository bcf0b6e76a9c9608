/*
 * Keeps a running total of the unit weights in one hero's army and floats it over the soldiers.
 * Added and removed units change the total and switch the object on and off, while Update glides
 * it towards an average position that is refreshed only now and then.
 */
#include "game/ui/units_counter_ui.h"

#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/hero/character_entity.h"
#include "game/ui/big_number_displayer.h"
#include "game/units/unit_controller.h"

namespace game {

void UnitsCounterUI::Describe(Type<UnitsCounterUI>& type) {
    type.Name("Hero.UI.UnitsCounterUI")
        .Base<EntityBehavior>()
        .Field("_lerpSpeed", &UnitsCounterUI::_lerpSpeed, AtLeast{0, "a speed cannot be negative"})
        .Field("_textCount", &UnitsCounterUI::_textCount)
        .Inject("_armyRuntimeSet", &UnitsCounterUI::_armyRuntimeSet)
        .Inject("_unitAddedEvent", &UnitsCounterUI::_unitAddedEvent)
        .Inject("_unitRemovedEvent", &UnitsCounterUI::_unitRemovedEvent);
}

void UnitsCounterUI::OnCreated() {
    EntityBehavior::OnCreated();
    _armyController = GetEntity()->GetEntityBehavior<ArmyController>();
    Listen(_unitAddedEvent, &UnitsCounterUI::OnUnitAdded);
    Listen(_unitRemovedEvent, &UnitsCounterUI::OnUnitRemoved);
    _textCount->SetColor(_armyController->GetArmyData()->color);
    _textCount->SetText("0");
    // Starts hidden, and OnUnitAdded has to reach it in that state, since that is what switches it
    // on.
    GetSceneObject().SetActive(false);
}

void UnitsCounterUI::OnUnitAdded(Ref<UnitController> unit) {
    // The events carry units of other commanders too.
    if (unit->Commander() != _armyController) return;
    AddToCount(unit->GetUnitData()->countWeight);
    if (GetSceneObject().IsActiveSelf()) return;
    GetSceneObject().SetActive(true);
    // On appearing it jumps straight to the soldiers instead of gliding from where it was last
    // left.
    _averagePosition = AveragePosition();
    GetTransform().SetPosition(_averagePosition);
}

void UnitsCounterUI::OnUnitRemoved(Ref<UnitController> unit) {
    if (unit->Commander() != _armyController) return;
    const ArmyRuntimeSet::Characters* army = _armyRuntimeSet->GetArmy(_armyController->GetArmyData());
    if (!army) return;
    // The set holds the hero along with his soldiers, so a size of 1 means that no soldier is
    // left. This relies on the removed unit being out of the set already.
    const bool heroIsAlone = army->size() == 1;
    if (heroIsAlone) {
        GetSceneObject().SetActive(false);
        // Makes the next Update measure the position afresh.
        _framesCount = 0;
    }
    AddToCount(-unit->GetUnitData()->countWeight);
}

void UnitsCounterUI::AddToCount(int weight) {
    _count += weight;
    _textCount->SetText(BigNumberDisplayer::Display(_count));
}

void UnitsCounterUI::Update() {
    // Averaging walks the whole army, so it is done on one frame in ten, when the counter wraps
    // from 9 to 0.
    if (_framesCount == 0) _averagePosition = AveragePosition();
    _framesCount = (_framesCount + 1) % UPDATE_FRAMES_COUNT;
    // At speed 5 and a frame of 0.02 seconds it covers a tenth of the remaining way, so it slows
    // as it gets near.
    GetTransform().SetPosition(Lerp(GetTransform().Position(), _averagePosition, _lerpSpeed * Time::Delta()));
}

Vec3 UnitsCounterUI::AveragePosition() const {
    const Vec3 own = GetTransform().Position();
    const ArmyRuntimeSet::Characters* army = _armyRuntimeSet->GetArmy(_armyController->GetArmyData());
    if (!army) return own;

    Vec3 sum(0);
    float soldiers = 0;
    for (const Ref<CharacterEntity>& character : *army) {
        // The hero is left out, so that the middle is that of his soldiers alone.
        if (!character || character->GetEntity() == GetEntity()) continue;
        sum += character->EntityTransform().Position();
        ++soldiers;
    }
    // Height stays the counter's own. With no soldiers it keeps its position, which also avoids
    // dividing by zero.
    return soldiers > 0 ? Vec3(sum.x / soldiers, own.y, sum.z / soldiers) : own;
}

}  // namespace game
