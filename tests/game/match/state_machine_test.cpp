/*
 * Runs a state machine over a string that its states write into, so that a test can compare the
 * order of all lifecycle calls with one literal. The machine hands the string to a state when it
 * initialises it, and from then on the state appends its name and each call it gets.
 */
#include "game/match/state_machine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace game {
namespace {

using Machine = StateMachine<std::string>;

/// Writes its calls into the controlled text.
struct Diarist : Machine::IState {
    explicit Diarist(std::string ownName) : name(std::move(ownName)) {}

    // Note writes through the pointer kept here, so no other call may come before this one.
    void Initialize(std::string& controlled) override {
        diary = &controlled;
        Note("init");
    }
    void Enter() override { Note("enter"); }
    Machine::StatePtr UpdateState(float) override {
        // The step runs ahead of the note, so whatever it sets off is written before "update".
        const Machine::StatePtr next = step();
        Note("update");
        return next;
    }
    void LateUpdateState(float) override { Note("late"); }
    void Exit() override { Note("exit"); }
    void Note(const char* call) { *diary += name + "." + call + " "; }

    std::string name;
    std::string* diary = nullptr;
    std::function<Machine::StatePtr()> step = [] { return nullptr; };
};

TEST(StateMachineTest, AStateThatGivesItselfStartsAfresh) {
    std::string diary;
    Machine machine(diary);
    // Without a state, both updates pass without effect, while asking for the current one throws.
    machine.Update(1);
    machine.LateUpdate(1);
    EXPECT_THROW(machine.CurrentState(), InvalidOperationError);

    Diarist state("a");
    state.step = [&] { return Machine::Unowned(state); };
    machine.SetStateForce(Machine::Unowned(state));
    machine.Update(1);
    machine.LateUpdate(1);
    EXPECT_EQ(diary, "a.init a.enter a.update a.exit a.init a.enter a.late ");
    EXPECT_EQ(machine.CurrentState(), typeid(Diarist));
}

TEST(StateMachineTest, AStateThatIsOverruledInItsOwnStepFinishesThatStep) {
    std::string diary;
    Machine machine(diary);
    auto first = std::make_shared<Diarist>("a");
    // A weak pointer, so that the machine alone owns the state and the last check can prove that
    // it lets go of it.
    const std::weak_ptr<Diarist> watched = first;
    first->step = [&] {
        machine.SetStateForce(std::make_shared<Diarist>("b"));
        EXPECT_FALSE(watched.expired());
        return nullptr;
    };
    machine.SetStateForce(std::move(first));
    machine.Update(1);
    EXPECT_EQ(diary, "a.init a.enter a.exit b.init b.enter a.update ");
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace game
