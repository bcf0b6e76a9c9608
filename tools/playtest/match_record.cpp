/*
 * Keeps a tally for each army from two sources: the game's events, which the constructor
 * subscribes to, and `Watch`, which polls the heroes once a frame. `Watch` is also what moves the
 * record's clock on, so the times that the event handlers note down are only as fresh as its last
 * call. Both sources write to the same entry of `_deeds`: a stall is cut short by a poll that
 * finds the hero busy or by an event that shows spending. `Result` and `ArmiesToJson` read what
 * has been gathered so far.
 */
#include "tools/playtest/match_record.h"

#include "engine/content/content.h"
#include "game/ai/hero_ai.h"
#include "game/ai/hero_ai_data.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/building_events.h"
#include "game/buildings/tower_defense.h"
#include "game/buildings/tower_defense_data.h"
#include "game/buildings/unit_builder_controller.h"
#include "game/economy/inventory_data.h"
#include "game/hero/character_entity.h"
#include "game/hero/fighter_controller.h"
#include "game/hero/harverster_controller.h"
#include "game/units/unit_controller.h"
#include "game/units/unit_states.h"

namespace playtest {

namespace {

/// Less than this is shuffling against a wall, not moving.
constexpr float A_MOVE = 1;
/// A drag that takes the hero no further than this has got him nowhere.
constexpr float A_STEP = 0.5f;

bool IsStriking(const Ref<ArmyController>& hero) {
    return PartOf<HarversterController>(hero)->CurrentResource() || PartOf<FighterController>(hero)->IsSwinging();
}

/// A hero who stands back while his soldiers fight the one he sent them at is leading an attack, not idling.
bool SoldiersStrike(const Ref<ArmyData>& army) {
    // An army without a set of characters counts as not striking, and characters without a
    // `UnitController` are passed over.
    const ArmyRuntimeSet::Characters* characters = Content::Injected<ArmyRuntimeSet>()->GetArmy(army);
    return characters && std::ranges::any_of(*characters, [](const Ref<CharacterEntity>& character) {
               const Ref<UnitController> soldier = PartOf<UnitController>(character);
               return soldier && soldier->States().IsIn<AttackState>();
           });
}

/// The personality that a bot drew for this match, by its asset's name; empty for the player.
std::string PersonalityOf(const Ref<ArmyController>& hero) {
    const Ref<HeroAI> bot = PartOf<HeroAI>(hero);
    return bot && bot->GetHeroAIData() ? bot->GetHeroAIData()->Name() : std::string();
}

int UpgradesOf(const Ref<ArmyData>& army) {
    const Ref<TowerDefense> tower = PartOf<TowerDefense>(BuildingOf<TowerDefense>(army));
    return tower->GetTowerDefenseData()->damage.Level(*tower) + tower->GetTowerDefenseData()->fireRate.Level(*tower);
}

}  // namespace

MatchRecord::MatchRecord() {
    // Gives every army an entry, even one that never does anything, since `Watch` goes through the
    // entries and `ArmiesToJson` looks each army up with `at`, which throws if it is missing.
    for (const Ref<ArmyData>& army : Armies()) _deeds[army];
    Content::Injected<ResourceRewardCollectedEvent>()->AddEventListener({this, &MatchRecord::OnCollected});
    Content::Injected<InventoryUpdatedEvent>()->AddEventListener({this, &MatchRecord::OnInventoryChanged});
    Content::Injected<BuildingBuiltEvent>()->AddEventListener({this, &MatchRecord::OnBuilt});
    Content::Injected<BuildingAttackedEvent>()->AddEventListener({this, &MatchRecord::OnBuildingAttacked});
    Content::Injected<UnitBuyEvent>()->AddEventListener({this, &MatchRecord::OnBought});
    Content::Injected<CurrencyUpdatedEvent>()->AddEventListener({this, &MatchRecord::OnCoinsChanged});
    Content::Injected<ArmyControllerKilledEvent>()->AddEventListener({this, &MatchRecord::OnKilled});
    Content::Injected<EndGameEvent>()->AddEventListener({this, &MatchRecord::OnEnded});
}

void MatchRecord::Watch(bool dragging) {
    _seconds += Time::Delta();
    const Ref<ArmyController> player = HeroOf(PlayerArmy());
    const Vec3 at = player ? Flat(player->EntityTransform().Position()) : Vec3();
    // The place is where the stretch began, not where the hero was a frame ago, so slow progress
    // adds up. If the drag starts at 10 s and he is 0.3 m away at 14 s, he has been stuck for 4 s;
    // at 0.5 m a new stretch starts from there.
    if (!dragging || !player || !_stuckSince || Distance(at, _stuckPlace) >= A_STEP) {
        _stuckSince = dragging && player ? std::optional(_seconds) : std::nullopt;
        _stuckPlace = at;
    }
    if (_stuckSince) _longestStuck = std::max(_longestStuck, _seconds - *_stuckSince);
    for (auto& [army, deeds] : _deeds) {
        const Ref<ArmyController> hero = HeroOf(army);
        const Vec3 place = hero ? hero->EntityTransform().Position() : Vec3();
        if (hero && deeds.personality.empty()) deeds.personality = PersonalityOf(hero);
        // A dead hero, a level with no nodes left and soldiers in a fight all count as busy.
        // `lastPlace` changes only in here, so small moves add up until they pass `A_MOVE`. Last
        // busy at 20 s and still idle at 27.5 s makes a stall of 7.5 s.
        if (!hero || !NodesStand() || IsStriking(hero) || Distance(place, deeds.lastPlace) > A_MOVE ||
            SoldiersStrike(army)) {
            deeds.lastBusy = _seconds;
            deeds.lastPlace = place;
        }
        deeds.longestStall = std::max(deeds.longestStall, _seconds - deeds.lastBusy);
    }
}

void MatchRecord::OnCollected(Ref<EntityBehavior> hero, Ref<ResourceReward> pickup) {
    _deeds[ArmyOf(*hero)].harvested += pickup->Amount();
}

// Building, buying and selling all show as spending. A site and a market take a little in every frame, less than the
// rounded change shows, so a fall in the rounded amount held counts too.
void MatchRecord::OnInventoryChanged(Ref<EntityBehavior> hero, Ref<ResourceRewardData> kind, int amount, int change) {
    int& held = _held[{hero->GetEntity(), kind}];
    if (change < 0 || amount < held) _deeds[ArmyOf(*hero)].lastBusy = _seconds;
    held = amount;
}

void MatchRecord::OnBuilt(Ref<EntityBehavior> building) {
    ++_deeds[PartOf<BuildingController>(building)->GetArmyData()].built;
}

void MatchRecord::OnBuildingAttacked(Ref<BuildingController> building, Ref<EntityBehavior> attacker) {
    if (!attacker) return;
    Ref<ArmyData> army;
    if (const Ref<UnitController> soldier = PartOf<UnitController>(attacker)) army = soldier->GetArmyData();
    if (const Ref<ArmyController> hero = PartOf<ArmyController>(attacker)) army = hero->GetArmyData();
    // An attacker that is neither a soldier nor a hero leaves `army` unset and is not counted, nor
    // is a hit on the army's own building. Only the first time is kept.
    if (army && army != building->GetArmyData() && !_deeds[army].firstAttack) _deeds[army].firstAttack = _seconds;
}

void MatchRecord::OnBought(Ref<UnitBuilderController> buyer, Ref<UnitData>) { ++_deeds[ArmyOf(*buyer)].unitsBought; }

void MatchRecord::OnCoinsChanged(Ref<CurrencyData> coins, Ref<EntityBehavior> hero, int) {
    // The first event of a hero is measured from the initial amount, later ones from the balance
    // last seen, and falls add nothing. From an initial 50, balances of 70, 40 and 65 give 20, 0
    // and 25, so 45 earned.
    float& known = _balances.try_emplace(hero->GetEntity(), coins->initialAmount).first->second;
    const float balance = coins->GetAmount(hero);
    _deeds[ArmyOf(*hero)].coinsEarned += std::max(balance - std::exchange(known, balance), 0.0f);
}

void MatchRecord::OnKilled(Ref<ArmyController> hero) { ++_deeds[hero->GetArmyData()].deaths; }

void MatchRecord::OnEnded(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause) {
    _result = result;
    _winner = winner;
}

std::string MatchRecord::Result() const {
    // Indexed by the enum's value, so the names must stand in the order of `EndGameState`.
    static constexpr std::array NAMES{"LOST", "WON", "DRAW"};
    return _result ? NAMES[static_cast<std::size_t>(*_result)] : "UNDECIDED";
}

JsonValue MatchRecord::ArmiesToJson() const {
    JsonValue::Array armies;
    // Goes by seat, not by the map's order. Upgrades are read from the tower at this moment, the
    // counts from the tally.
    for (const Ref<ArmyData>& army : Armies()) {
        const Deeds& deeds = _deeds.at(army);
        armies.push_back(JsonValue::Members{
            {"player", army->isPlayer},
            {"personality", deeds.personality.empty() ? JsonValue() : JsonValue(deeds.personality)},
            {"named_winner", _result.has_value() && army == _winner},
            {"harvested", deeds.harvested},
            {"built", deeds.built},
            {"units_bought", deeds.unitsBought},
            {"coins_earned", RoundToInt(deeds.coinsEarned)},
            {"upgrades", UpgradesOf(army)},
            {"deaths", deeds.deaths},
            {"first_attack_s", deeds.firstAttack ? JsonValue(Rounded(*deeds.firstAttack, 1)) : JsonValue()},
            {"longest_stall_s", Rounded(deeds.longestStall, 1)}});
    }
    return armies;
}

}  // namespace playtest
