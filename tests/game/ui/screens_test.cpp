/*
 * Plays the game's screens from the menu to the result and checks what a player would see. Most
 * tests tap elements with the scripted finger, let game time pass, and then read labels and
 * visibility back by scene path, so a renamed node in the scene breaks them. State flows through
 * the injected profile and game data, which a test changes before it starts a match, and through
 * the stored "player_profile" string, which shows what was saved. The last test leaves the shipped
 * scene aside and spawns bare screens, to see that destroying them unhooks their listeners.
 */
#include "core/storage/data_cache.h"
#include "engine/input/input.h"
#include "engine/system/time.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text_layout.h"
#include "game/match/game_data.h"
#include "game/match/in_game_manager.h"
#include "game/match/tips_data.h"
#include "game/ui/player_name_selector_ui.h"
#include "tests/game/ui/ui_test.h"

namespace game {
namespace {

using testing::AllOf, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::StartsWith;
using enum InGameManager::EndGameState;

using ScreensTest = ShippedUiTest;

TEST_F(ScreensTest, PlayLeadsThroughTheSeatsAndTheCountdownToTheHud) {
    // With the flag still true the tutorial would open in this match, and the last check here
    // would fail.
    Profile().tuto = false;
    // With one tip in the list the text on the matchmaking screen can be known in advance.
    Content::Injected<TipsData>()->tips = {"Duck."};
    Advance(0.5);
    // The button belongs to the game over screen, so this proves that a hidden screen does not
    // catch the finger.
    EXPECT_FALSE(ScriptedFinger::CanReach(*At("PlayAgainButton")));
    Tap(At("PlayButton"));
    EXPECT_FALSE(Shows("PlayButton"));
    EXPECT_FALSE(ScriptedFinger::CanReach(*At("PlayButton")));
    EXPECT_EQ(Reads("Matchmaking/Tip/Text"), "TIP: Duck.");

    // Stops at the moment the second seat fills, when one rival's seat must be full and another's
    // still open. Waiting for a fixed time instead would tie the test to the pace at which seats
    // fill.
    ASSERT_TRUE(AdvanceUntil([] { return Reads("Matchmaking/Count") == "2 / 4"; }));
    EXPECT_TRUE(Shows("Seats/Red/Full"));
    EXPECT_FALSE(Shows("Seats/Amber/Full"));

    ASSERT_TRUE(AdvanceUntil([] { return Reads("InGame/Intro/Text") == "1"; }));
    EXPECT_FALSE(Shows("Matchmaking"));
    EXPECT_TRUE(Shows("Safe/Clock"));
    EXPECT_FALSE(Shows("Safe/Purse"));
    Advance(1.3);
    EXPECT_EQ(Reads("InGame/Intro/Text"), "GO!");
    EXPECT_TRUE(Shows("Safe/Purse"));
    EXPECT_FALSE(Shows("Tutorial"));
}

TEST_F(ScreensTest, SeatsBeyondTheScreensAreReportedAndStillCounted) {
    // One seat more than the four slots on the screen. The shortage must be reported exactly once,
    // and the count must still follow the match's seats, not the slots.
    Content::Injected<GameData>()->seats = 5;
    StartMatch();
    EXPECT_THAT(TakeProblems(), ElementsAre("missing slots need at least 5 have 4"));
    EXPECT_EQ(Reads("Matchmaking/Count"), "5 / 5");
}

/// How wide the label draws its text, as a share of its own width.
float Filled(const Text& label) {
    // The preferred width is measured at the nominal font size, so it is scaled to the fitted size
    // before it is compared with the box. For example, 300 wide at size 40 but fitted to 20 draws
    // 150, which in a box 200 wide gives 0.75. A result above 1 means the text spills out.
    return label.PreferredSize(HORIZONTAL) * label.FittedFontSize() / label.FontSize() /
           label.GetRectTransform().Size().x;
}

TEST_F(ScreensTest, EachResultShowsItsOwnScreenItsOwnGainAndHowItWasDecided) {
    // The experience check after the loop depends on these rows: 20 + 5 + 20 + 5 + 10 makes 60.
    // Adding a row or changing a gain changes the expected bar. Victory and defeat come with both
    // causes, because the reason depends on the two together.
    const std::tuple<InGameManager::EndGameState, OutCause, std::string, const char*, const char*> results[] = {
        {WON, OutCause::TOWER_FELLED, "GameOver/Victory", "(+20)", "Yours is the last tower standing"},
        {LOST, OutCause::TIME_UP, "GameOver/Defeat", "(+5)", "Time is up, and your army is the weakest"},
        {WON, OutCause::TIME_UP, "GameOver/Victory", "(+20)", "Time is up, and your last rival is weakest"},
        {LOST, OutCause::TOWER_FELLED, "GameOver/Defeat", "(+5)", "Your tower has fallen"},
        {DRAW, OutCause::TIME_UP, "GameOver/Draw", "(+10)", "Time is up, and nobody is ahead"}};
    for (const auto& [result, cause, screen, gain, reason] : results) {
        // From the second round on, a result is still on display here, so the check below also
        // proves that a new match clears it.
        StartMatch();
        EXPECT_FALSE(Shows("GameOver"));
        FindComponent<InGameManager>()->EndGame(result, Army(PLAYER), false, cause);
        AwaitGameOver();
        Advance(1);
        // Compares screen paths instead of rows, since Victory and Defeat each stand in two rows.
        // After a win both Victory rows must be visible and the Defeat and Draw rows hidden.
        for (const auto& other : results) EXPECT_EQ(Shows(std::get<2>(other)), std::get<2>(other) == screen);
        EXPECT_EQ(Reads(screen + "/Reason"), reason);
        EXPECT_LE(Filled(*At(screen + "/Reason")->GetComponent<Text>()), 1) << reason;
        EXPECT_EQ(Reads("Reward/Gain"), gain);
        EXPECT_EQ(Shows("GameOver/Confetti"), result == WON);
        EXPECT_TRUE(ScriptedFinger::CanReach(*At("PlayAgainButton")));
    }

    Tap(At("HomeButton"));
    Advance(0.5);
    EXPECT_TRUE(Shows("PlayButton"));
    EXPECT_TRUE(Shows("HomeScene"));
    EXPECT_EQ(Reads("Profile/Xp/Bar/Points"), "10 / 55");  // 60 points: 10 into the third level
    // Going home must also clear the flow's end state, not just change the screen.
    EXPECT_EQ(GameFlow::Instance()->GetInt(GameFlowParameters::EndState), 0);
}

TEST_F(ScreensTest, ANameThatIsStillBeingTypedIsSavedByPlay) {
    Advance(0.5);
    Tap(At("Profile/Name"));
    // Moves the caret behind the stored name, so that the typed text is appended to it.
    InputDevice::TypeEditKey(EditKey::END);
    InputDevice::TypeText(" One");
    Step();
    // No submit key is sent before this tap. Pressing Play has to end the edit by itself, or the
    // typed text would be lost.
    Tap(At("PlayButton"));

    EXPECT_THAT(DataCache::GetString("player_profile"), HasSubstr(R"("name":"Player One")"));
    ASSERT_TRUE(AdvanceUntil([&] { return state->IsPlaying(); }));
    EXPECT_EQ(Reads("Blue/Hero/Plate/Name"), "Player One");
}

TEST_F(ScreensTest, ANameTooWideForTheTowersBarIsShortenedBeforeTheClock) {
    Profile().tuto = false;
    // Gives the x of one corner in world space, so that elements under different parents can be
    // compared. Corner 2 serves below as the right edge of the name and corner 0 as the left edge
    // of the clock.
    const auto edge = [](std::string_view path, int corner) {
        return At(path)->GetComponent<RectTransform>()->WorldCorners()[corner].x;
    };
    // Marks take no room, so a name of one letter under thousands of them is shown whole, though few are drawn.
    std::string marked = "Z";
    // The mark takes two bytes in UTF-8, so this name is 160,001 bytes long while it is one letter
    // wide. A limit on bytes or code points would cut it wrongly; only its drawn width may decide.
    for (int i = 0; i < 80'000; ++i) marked += "\u0301";
    for (const auto& [name, whole] : std::vector<std::pair<std::string, bool>>{
             {"Maximilian the Great", true}, {"WWWWWWWWWWWWWWWWWWWW", false}, {"Ann", true}, {marked, true}}) {
        Profile().name = name;
        StartMatch();
        const Text& label = *At("Safe/Towers/Mine/Name")->GetComponent<Text>();
        EXPECT_LE(Filled(label), 1) << name.size();
        EXPECT_LE(edge("Safe/Towers/Mine/Name", 2), edge("Safe/Clock", 0)) << name.size();
        if (whole) {
            // Compares inside EXPECT_TRUE and prints sizes, because EXPECT_EQ would write both
            // strings into the log, up to 160,001 bytes each.
            EXPECT_TRUE(label.GetText() == name) << label.GetText().size() << " bytes of " << name.size();
        } else {
            EXPECT_THAT(label.GetText(), AllOf(StartsWith("WWW"), EndsWith("\u2026"))) << label.GetText();
        }
        // Ends the match so that the next name can start a new one, and brings up the second label
        // that has to fit the same name.
        FindComponent<InGameManager>()->EndGame(DRAW, nullptr, true, OutCause::TIME_UP);
        AwaitGameOver();
        const Text& over = *At("Reward/Name")->GetComponent<Text>();
        EXPECT_LE(Filled(over), 1) << name.size();
    }
}

// Names once had no limit. Such a name is shown shortened, and is kept whole until the player changes it; so is one
// that holds what the field cannot show, such as a tab.
class LongNameTest : public ShippedUiTest, public testing::WithParamInterface<std::pair<std::string, std::string>> {
protected:
    // The name must be in the profile before the screens exist, because the test checks what the
    // field holds at the start, before anything is typed.
    void BeforeTheGameStarts() override { Profile().name = name; }

    const std::string name = GetParam().first;
    const std::string shown = GetParam().second;
};

TEST_P(LongNameTest, AStoredNameTheFieldCannotShowIsShownShortAndKeptWholeUntilChanged) {
    EXPECT_EQ(At("Profile/Name")->GetComponent<InputField>()->GetText(), shown);

    Advance(0.5);
    Tap(At("Profile/Name"));
    // Submits without having typed anything. The field holds only the shortened text at this
    // point, and writing that back would destroy the rest of the stored name.
    InputDevice::TypeEditKey(EditKey::SUBMIT);
    Step();
    EXPECT_EQ(Profile().name, name);
    // Looks for the tail alone: the field does not show it whole, and it comes after the tab,
    // newline or control character, which JSON stores in an escaped form.
    EXPECT_THAT(DataCache::GetString("player_profile"), HasSubstr("Fitzgerald the Third"));

    Tap(At("Profile/Name"));
    InputDevice::TypeEditKey(EditKey::END);
    // Deletes back to the 11 letters of "Bartholomew". "Bartholomew Fitzger…" has 20 characters
    // and needs 9 presses; without the space there are 19 and it needs 8. The text is decoded
    // first because the ellipsis is three bytes but goes with one press.
    for (auto i = std::ssize(DecodeUtf8(shown)); i > 11; --i) InputDevice::TypeEditKey(EditKey::BACKSPACE);
    Step();
    InputDevice::TypeEditKey(EditKey::SUBMIT);
    Step();
    EXPECT_EQ(Profile().name, "Bartholomew");
}

// The name with \x01 is written as two adjacent literals because a hex escape takes in as many hex
// digits as follow, and the F of "Fitzgerald" is one.
INSTANTIATE_TEST_SUITE_P(StoredNames, LongNameTest,
                         testing::Values(std::pair<std::string, std::string>{"Bartholomew Fitzgerald the Third",
                                                                             "Bartholomew Fitzger\u2026"},
                                         std::pair<std::string, std::string>{"Bartholomew\tFitzgerald the Third",
                                                                             "BartholomewFitzger\u2026"},
                                         std::pair<std::string, std::string>{"Bartholomew\x01"
                                                                             "Fitzgerald the Third",
                                                                             "BartholomewFitzger\u2026"},
                                         std::pair<std::string, std::string>{"Bartholomew\nFitzgerald the Third",
                                                                             "BartholomewFitzger\u2026"}));

TEST_F(ScreensTest, TheTutorialShowsOnceAndGoesAtATouch) {
    StartMatch();
    // The flag is already stored when the match starts, before the tutorial has appeared, so
    // quitting while it is open does not bring it back.
    EXPECT_THAT(DataCache::GetString("player_profile"), HasSubstr(R"("tuto":false)"));
    Advance(2);
    EXPECT_TRUE(Shows("Tutorial"));
    EXPECT_FALSE(Shows("Steering/Stick/Ring/Base"));

    // While the learner reads, the clock and the bots wait.
    for (const Ref<HeroAI>& bot : FindComponents<HeroAI>()) bot->SetEnabled(true);
    const auto bot = [] { return Hero(1)->EntityTransform().Position(); };
    const std::string clock = Reads("Safe/Clock/Time");
    const Vec3 standing = bot();
    // Long enough for a running clock or a walking bot to show a change, yet short of the time
    // after which an untouched tutorial leaves by itself.
    Advance(8);
    EXPECT_TRUE(Shows("Tutorial"));
    EXPECT_EQ(Reads("Safe/Clock/Time"), clock);
    EXPECT_EQ(bot(), standing);

    // A touch in the middle of the screen is enough; no button has to be hit. Press and lift come
    // without a step between them, as in a very quick tap.
    InputDevice::PressFinger(0, Screen::Size() * 0.5f);
    InputDevice::LiftFinger(0);
    Advance(0.5);
    EXPECT_FALSE(Shows("Tutorial"));
    EXPECT_TRUE(Shows("Steering/Stick/Ring/Base"));
    Advance(2);
    EXPECT_NE(Reads("Safe/Clock/Time"), clock);
    EXPECT_NE(bot(), standing);

    // A second match in the same session shows that the tutorial stays away.
    FindComponent<InGameManager>()->EndGame(DRAW, Army(PLAYER), false, OutCause::TIME_UP);
    AwaitGameOver();
    StartMatch();
    Advance(2);
    EXPECT_FALSE(Shows("Tutorial"));
}

TEST_F(ScreensTest, TheArrowAndAnUntouchedTutorialGoByThemselves) {
    // Reads the arrow's scale, where 0 means gone and 1 full size. The arrow grows and shrinks, so
    // asking whether it is active would not tell these apart.
    const auto arrowSize = [] { return At("Blue/Hero/Arrow/Arrow")->GetTransform().LocalScale().x; };
    Advance(0.5);
    Tap(At("PlayButton"));
    ASSERT_TRUE(AdvanceUntil([&] { return state->State() == InGameState::StateEnum::INTRO; }));
    EXPECT_EQ(arrowSize(), 0);
    Advance(1.5);
    EXPECT_EQ(arrowSize(), 1);

    ASSERT_TRUE(AdvanceUntil([] { return Shows("Tutorial"); }));
    // Nothing touches the screen here. The tutorial has to leave within 25 seconds, and time must
    // then run at normal speed again.
    EXPECT_TRUE(AdvanceUntil([] { return !Shows("Tutorial"); }, 25));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(arrowSize(), 0);
}

// However long the designers make it hover, and whatever became of its own steps, play starts without it.
TEST_F(ScreensTest, TheArrowIsGoneWhenPlayStartsThoughItsIntroWasShort) {
    Profile().tuto = false;
    const Ref<GameData> game = Content::Injected<GameData>();
    // Both intro times are cut to 0.6 seconds, so that play can begin while the arrow is still
    // out.
    game->introDuration = 0.6f;
    game->switchIntroCamDuration = 0.6f;
    const auto arrowSize = [] { return At("Blue/Hero/Arrow/Arrow")->GetTransform().LocalScale().x; };
    Advance(0.5);
    Tap(At("PlayButton"));
    ASSERT_TRUE(AdvanceUntil([&] { return state->State() == InGameState::StateEnum::INTRO; }));
    ASSERT_TRUE(AdvanceUntil([&] { return arrowSize() == 1; }, 1));
    ASSERT_TRUE(AdvanceUntil([&] { return state->IsPlaying(); }));
    Advance(0.3);
    EXPECT_EQ(arrowSize(), 0);
    // Waits on, so that a late step of the arrow's own animation would be caught bringing it back.
    Advance(5);
    EXPECT_EQ(arrowSize(), 0);
}

using ScreenListenersTest = GameTest;

// Works on a small scene of its own, in which both the seats and the name field refer to one game
// state. That state is content and not part of the scene, so it outlives the screens and would
// keep calling any listener they left on it.
TEST_F(ScreenListenersTest, DestroyedScreensLeaveNoListenerOnTheStatesTheInputOrTheNameField) {
    Content::Define("test/state", R"({"type": "GameState", "id": 7})");
    const auto state = Content::Load<GameState>("test/state");
    const auto screens = Spawn(R"({"children": {
        "Seats": {
            "components": {"RectTransform": {}, "CanvasGroup": {},
                "WaitingForOpponentsUI": {"slotsText": "@Count", "tipsText": "@Tip", "gameState": "test/state"}},
            "children": {"Count": {"components": {"RectTransform": {}, "Text": {}}},
                         "Tip": {"components": {"RectTransform": {}, "Text": {}}}}},
        "Name": {"components": {"RectTransform": {}, "InputField": {}, "PlayerNameSelectorUI": {"gameState": "test/state"}}},
        "Tutorial": {"components": {"Animator": {}, "TutoUI": {}}}}})");
    const auto at = [&](std::string_view path) -> SceneObject& {
        return screens->GetTransform().Find(path)->GetSceneObject();
    };
    const auto field = at("Name").GetComponent<InputField>();
    Step();
    state->Enable();
    EXPECT_EQ(at("Seats/Count").GetComponent<Text>()->GetText(), "0 / 4");
    EXPECT_THAT(TakeProblems(), ElementsAre("missing slots need at least 4 have 0"));
    // These must hold first: if nothing had subscribed, the checks for empty events at the end
    // would pass without proving anything.
    ASSERT_FALSE(state->onEnable.IsEmpty());
    ASSERT_FALSE(state->onDisable.IsEmpty());
    ASSERT_FALSE(field->onEndEdit.IsEmpty());
    ASSERT_FALSE(Input::FingerDown().IsEmpty());

    // Destroys the selector alone while its input field lives on. Once the whole tree is gone, the
    // field's event can no longer be examined.
    Destroy(at("Name").GetComponent<PlayerNameSelectorUI>());
    Step();
    EXPECT_TRUE(field->onEndEdit.IsEmpty());
    Destroy(screens);
    Step();
    EXPECT_TRUE(state->onEnable.IsEmpty());
    EXPECT_TRUE(state->onDisable.IsEmpty());
    EXPECT_TRUE(Input::FingerDown().IsEmpty());
}

}  // namespace
}  // namespace game
