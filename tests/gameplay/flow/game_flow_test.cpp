/*
 * Sets parameters on a GameFlow, lets frames pass and compares the state changes it reports with
 * the expected path. Start records each change as "previous>current" in `moves`, which most cases
 * check as a whole, order included. Setting a parameter changes no state by itself; the
 * transitions are weighed in the next Step. One case uses the shipped graph, the others a small
 * one from StartWith, whose conditions they choose.
 */
#include "gameplay/flow/game_flow.h"

#include "engine/ui/button.h"
#include "gameplay/flow/game_transition.h"
#include "tests/gameplay/gameplay_test.h"

namespace gameplay {
namespace {

class GameFlowTest : public GameplayTest {
protected:
    void Start(const Ref<GameFlow>& made) {
        flow = made;
        flow->Init();
        // Added after Init, so entering the first state is not recorded. The listener reads both
        // names and therefore counts on every change having a previous state.
        GameFlowEvents::AddOnGameStateChanged([this](Ref<GameState> current, Ref<GameState> previous) {
            moves.push_back(previous->Name() + ">" + current->Name());
        });
        Step();
    }
    void StartShipped() { Start(Instantiate(Content::Load<GameFlow>("templates/game_flow"))); }

    /// A leads to B and, second, to C; B leads on to C when `n` is above 5.
    void StartWith(const std::string& firstConditions, const std::string& secondConditions = "") {
        // The order of A's outputs is its priority: "ab" is weighed before "ac". Conditions are
        // pasted inside the array brackets, several of them separated by commas.
        Content::Define("g", R"({"assets": {
            "A": {"type": "GameState", "id": 1, "output": ["g/ab", "g/ac"]},
            "B": {"type": "GameState", "id": 2, "output": ["g/bc"]},
            "C": {"type": "GameState", "id": 3},
            "bc": {"type": "GameTransition", "output": "g/C", "_conditions": [{"_parameterId": "n", "_mode": "Greater", "_threshold": 5}]},
            "ab": {"type": "GameTransition", "output": "g/B", "_conditions": [)" +
                                 firstConditions + R"(]},
            "ac": {"type": "GameTransition", "output": "g/C", "_conditions": [)" +
                                 secondConditions + "]}}}");
        // Later checks read parameters by index, so "go" must stay third and "other" fourth. "x"
        // names no type and serves as a float.
        Start(Spawn<GameFlow>(R"({"components": {"GameFlow": {"_entryState": "g/A",
            "_gameStateData": [{"gameState": "g/A"}, {"gameState": "g/B"}, {"gameState": "g/C"}],
            "_parameters": [{"_name": "n", "_type": "Int"}, {"_name": "x"}, {"_name": "go", "_type": "Trigger"},
                            {"_name": "other", "_type": "Trigger"}]}}})"));
    }

    Ref<GameFlow> flow;
    std::vector<std::string> moves;
};

TEST_F(GameFlowTest, TheShippedGraphLeadsThroughAMatchAndBack) {
    StartShipped();
    const auto retry = Spawn<Button>(R"({"components": {"RectTransform": {}, "Button": {},
        "SetGameFlowParameter": {"parameterId": "OnRetry", "type": "Trigger"}}})");
    // Sets the outcome before the trigger, and one frame then carries both into the graph.
    const auto finish = [&] {
        flow->SetInt(GameFlowParameters::EndState, 2);
        flow->SetTrigger(GameFlowParameters::OnContinue);
        Step();
    };

    flow->SetTrigger(GameFlowParameters::OnContinue);
    // Still Home, because the trigger waits for the next frame.
    EXPECT_EQ(flow->CurrentState()->Id(), GameStates::Home);
    Step();
    finish();
    retry->onClick.Invoke();
    Step();
    finish();
    flow->SetTrigger(GameFlowParameters::OnCancel);
    Step();
    // A button may also ask for a state by its id.
    Spawn<Button>(R"({"components": {"RectTransform": {}, "Button": {}, "SetGameStateButton": {"gameStateId": 2}}})")
        ->onClick.Invoke();
    Step();

    EXPECT_THAT(moves, ElementsAre("Home>InGame", "InGame>GameOver", "GameOver>InGame", "InGame>GameOver",
                                   "GameOver>Home", "Home>InGame"));
    // The id looked up by name in the shipped graph must match the constant used in code.
    EXPECT_EQ(flow->GetParameterId("HasWon"), GameFlowParameters::HasWon);
}

TEST_F(GameFlowTest, TheFirstTransitionWinsChainsOnAndUsesOnlyItsOwnTriggers) {
    // Both ways out of A are open, and "ab" wins as the first. Its mode is IfNot, yet a trigger
    // that is set satisfies it.
    StartWith(R"({"_parameterId": "go", "_mode": "IfNot"})", R"({"_parameterId": "other"})");
    flow->SetInt("n", 6);
    flow->SetTrigger("other");
    flow->SetTrigger("go");
    Step();
    // Both moves happen in one frame, since n = 6 already opens the way from B to C.
    EXPECT_THAT(moves, ElementsAre("A>B", "B>C"));
    // Only the trigger of the transition taken is used up; "other" stays set for later.
    EXPECT_FALSE(flow->Parameters()[2].ValueBool());
    EXPECT_TRUE(flow->Parameters()[3].ValueBool());
}

TEST_F(GameFlowTest, ATriggerWaitsForTheOtherConditionsAndThresholdsRoundToEven) {
    // The threshold 2.5 becomes 2, the even neighbour, so 3 does not match and 2 does. The trigger
    // is set only once and must outlast the failed attempt.
    StartWith(R"({"_parameterId": "go"}, {"_parameterId": "n", "_mode": "Equals", "_threshold": 2.5})");
    flow->SetTrigger("go");
    flow->SetInt("n", 3);
    Step();
    EXPECT_THAT(moves, IsEmpty());
    flow->SetInt("n", 2);
    Step();
    EXPECT_THAT(moves, ElementsAre("A>B"));
}

TEST_F(GameFlowTest, MistakesAreLoggedAndChangeNothing) {
    StartWith(R"({"_parameterId": "x", "_mode": "Equals"})");
    // "ac" has no conditions at all, and such a transition is not taken on its own; SetState(3)
    // below may still use it.
    EXPECT_FALSE(flow->SetState());
    EXPECT_EQ(flow->GetInt("x"), 0);
    flow->ResetTrigger(7);
    EXPECT_TRUE(flow->SetState(3));
    // Three different refusals: 3 is the current state, 1 has no transition leading to it from C,
    // and 9 does not exist.
    for (const int state : {3, 1, 9}) EXPECT_FALSE(flow->SetState(state));
    flow->AddOnEnableStateListener(9, {});

    EXPECT_THAT(moves, ElementsAre("A>C"));
    EXPECT_THAT(
        TakeProblems(),
        ElementsAre("[GameFlow] Check for transition ab failed. Equals is not a valid mode for a float condition.",
                    "[GameFlow] GetInt failed, no int parameter found with the name x",
                    "[GameFlow] SetTrigger failed, no trigger parameter found with the id 7",
                    "[GameFlow] SetState failed, already in state C!",
                    "[GameFlow] SetState failed, no transition found from states C to A",
                    "[GameFlow] SetState failed, no state found for id 9",
                    "[GameFlow] AddOnEnableStateListener failed, no state found for id 9"));
}

}  // namespace
}  // namespace gameplay
