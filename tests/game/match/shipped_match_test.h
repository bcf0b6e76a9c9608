#pragma once

#include "game/ai/hero_ai.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/match/in_game_state.h"
#include "gameplay/flow/game_flow.h"
#include "tests/game/economy/economy_test.h"

namespace game {

/// The shipped main scene, and matches on its levels in which the bots stand still.
class ShippedMatchTest : public EconomyTest {
protected:
    /// By their place in the list of armies.
    static constexpr int PLAYER = 0;
    static constexpr int RIVAL = 1;

    void SetUp() override {
        EconomyTest::SetUp();
        BeforeTheGameStarts();
        Scenes::LoadMain("scenes/main");
        Step(2);
        state = Content::Injected<InGameState>();
    }

    /// What a player brings from an earlier run, such as a profile.
    virtual void BeforeTheGameStarts() {}

    /// From the home screen or the game-over screen.
    void StartMatch() {
        const bool atHome = GameFlow::Instance()->CurrentState()->Id() == GameStates::Home;
        GameFlow::Instance()->SetTrigger(atHome ? GameFlowParameters::OnContinue : GameFlowParameters::OnRetry);
        ASSERT_TRUE(AdvanceUntil([&] { return state->State() == InGameState::StateEnum::INTRO; }));
        for (const Ref<HeroAI>& bot : FindComponents<HeroAI>()) bot->SetEnabled(false);
        ASSERT_TRUE(AdvanceUntil([&] { return state->IsPlaying(); }));
    }

    void AwaitGameOver() {
        ASSERT_TRUE(AdvanceUntil([] { return GameFlow::Instance()->CurrentState()->Id() == GameStates::GameOver; }));
    }

    static Ref<ArmyData> Army(int army) { return Content::Injected<ArmyDataSet>()->GetAt(army); }
    static Ref<ArmyController> Hero(int army) {
        return Content::Injected<ArmyRuntimeSet>()->GetArmyController(Army(army));
    }

    /// That army's building which has a `Part`.
    template <class Part>
    static Ref<BuildingController> Building(int army) {
        for (const Ref<BuildingController>& building : Content::Injected<BuildingControllerRuntimeSet>()->List()) {
            if (building->GetArmyData() == Army(army) && building->GetEntity()->GetEntityBehavior<Part>())
                return building;
        }
        return {};
    }

    /// The player's tower starts sturdier than a rival's: brought down to that one's, the two armies are alike.
    static void EvenThePlayersTowerWith(int rival) {
        const Ref<Health> mine = Building<TowerDefense>(PLAYER)->GetHealth();
        mine->DecrementHp(mine->CurrentHp() - Building<TowerDefense>(rival)->GetHealth()->CurrentHp(), nullptr, {});
    }

    static void Raise(const Ref<BuildingController>& building) {
        for (const auto& kind : building->RecipeResources()) building->Consume(kind, building->RemainingAmount(kind));
    }

    Ref<InGameState> state;
};

}  // namespace game
