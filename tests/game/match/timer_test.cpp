/*
 * Follows the match clock from the intro to the end of sudden death, with durations of a few
 * seconds. The fixture shortens the shared GameData, listens to the TimeEvent and writes down
 * every tick as state, change flag and seconds left. The tests then switch the match state, let
 * time pass and compare the list or the labels that show it. TimeUtilsTest needs no game and
 * checks the formatting of times alone.
 */
#include "engine/ui/text.h"
#include "game/match/game_data.h"
#include "game/match/time_manager.h"
#include "game/match/time_utils.h"
#include "tests/game/economy/economy_test.h"

namespace game {
namespace {

using enum TimeManager::State;
using Match = InGameState::StateEnum;
using Tick = std::tuple<TimeManager::State, bool, float>;

class TimerTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        data = Content::Injected<GameData>();
        data->gameDuration = 4;
        data->endCountdownSecs = 2;
        data->overtimeDuration = 2;
        match = Content::Injected<InGameState>();
        Content::Injected<TimeEvent>()->AddEventListener(
            [&](TimeManager::State state, bool changed, float left) { ticks.emplace_back(state, changed, left); });
        // Spawned last, when the durations are set and the listener is in place, so that the list
        // misses no tick.
        Spawn(R"({"components": {"TimeManager": {}}})");
    }

    Ref<GameData> data;
    Ref<InGameState> match;
    std::vector<Tick> ticks;
};

TEST_F(TimerTest, RunsThroughRegularTimeAndSuddenDeathAndAnotherWhileTheMatchGoesOn) {
    match->SetState(Match::INTRO);
    Advance(3);
    match->SetState(Match::PLAYING);
    // Regular time takes 4 seconds and two rounds of sudden death 2 each, which makes 8. The half
    // second on top takes in the second ENDED but no tick of a third round.
    Advance(8.5);
    EXPECT_EQ(ticks, (std::vector<Tick>{{PENDING, false, 4},
                                        {RUNNING, true, 4},
                                        {RUNNING, false, 3},
                                        {COUNTDOWN, true, 2},
                                        {COUNTDOWN, false, 1},
                                        {COUNTDOWN, false, 0},
                                        {OVER_TIME, true, 2},
                                        {OVER_TIME_COUNTDOWN, true, 1},
                                        {OVER_TIME_COUNTDOWN, false, 0},
                                        {ENDED, true, 0},
                                        // The time-up left it open: nodes do not die again, and the end is told again.
                                        {OVER_TIME_COUNTDOWN, true, 1},
                                        {OVER_TIME_COUNTDOWN, false, 0},
                                        {ENDED, true, 0}}));

    match->SetState(Match::END_GAME);
    const std::size_t heard = ticks.size();
    Advance(5);
    EXPECT_EQ(ticks.size(), heard);

    match->SetState(Match::INTRO);
    EXPECT_EQ(ticks.back(), Tick(PENDING, false, 4));
}

TEST_F(TimerTest, WithoutOvertimeItEndsWithTheRegularTime) {
    // The whole second lies within the 2 seconds of the countdown, yet the start is still told as
    // RUNNING. COUNTDOWN comes with the next tick, at 0.
    data->gameDuration = 1;
    data->overtimeDuration = 0;
    match->SetState(Match::PLAYING);
    Advance(3);
    EXPECT_EQ(ticks, (std::vector<Tick>{{RUNNING, true, 1}, {COUNTDOWN, true, 0}, {ENDED, true, 0}}));
}

TEST_F(TimerTest, StopsWithTheMatch) {
    match->SetState(Match::PLAYING);
    // Half a second into sudden death: its first tick has been told and the next is due at 5.
    Advance(4.5);
    match->SetState(Match::END_GAME);
    Advance(5);
    EXPECT_EQ(ticks.back(), Tick(OVER_TIME, true, 2));
}

TEST_F(TimerTest, TheClockBlinksAtTheEndAndNamesTheSuddenDeath) {
    const auto labels = Spawn(R"({"template": "templates/ui/hud/clock"})")->GetComponentsInChildren<Text>();
    const Text& title = *labels.at(0);
    const Text& time = *labels.at(1);
    const Color calm = time.GetColor();

    match->SetState(Match::PLAYING);
    // Samples lie half a second after a tick. With 2 seconds left the colour differs, with 1 left
    // it is calm again, and at 4.5 sudden death has begun.
    Advance(2.5);
    EXPECT_EQ(time.GetText(), "00:02");
    EXPECT_NE(time.GetColor(), calm);
    Advance(1);
    EXPECT_EQ(time.GetColor(), calm);
    Advance(1);
    EXPECT_EQ(title.GetText(), "sudden death:");
    match->SetState(Match::INTRO);
    EXPECT_EQ(title.GetText(), "Ends in:");
}

TEST_F(TimerTest, TheLastSecondsAreCountedOnceInEachMatch) {
    const auto label = Spawn<Text>(R"({"template": "templates/ui/hud/countdown", "components": {"EndCoutdownUI":
        {"_countdownText": "@Text", "_countdownTime": 2.7, "_timerStateToCheck": "COUNTDOWN"}}})");
    // The texts are read 2.5, 3.5, 4.5 and 5.5 seconds into the match. The last one falls in
    // sudden death, whose own countdown must not start the label again, while a second match must.
    for (int round = 0; round < 2; ++round) {
        match->SetState(Match::INTRO);
        match->SetState(Match::PLAYING);
        Advance(1.5);
        for (const char* expected : {"2", "1", "GO!", "GO!"}) {
            Advance(1);
            EXPECT_EQ(label->GetText(), expected);
        }
    }
}

TEST(TimeUtilsTest, ShowsLeadingZerosOnlyWhenForced) {
    // The flags force the minutes and the hours. Without them a leading part that is zero is left
    // out, down to an empty text at 0. Whole days are dropped: 86'405 is 24 hours and 5 seconds
    // and reads "05".
    const std::tuple<int, bool, bool, const char*> cases[] = {
        {120, true, false, "02:00"},  {0, true, false, "00:00"},   {65, false, false, "01:05"},
        {5, false, false, "05"},      {0, false, false, ""},       {3600, false, false, "01:00:00"},
        {5, false, true, "00:00:05"}, {86'405, false, false, "05"}};
    for (const auto& [secs, minutes, hours, text] : cases)
        EXPECT_EQ(TimeUtils::TimeFormater(secs, minutes, hours), text);
}

}  // namespace
}  // namespace game
