/*
 * Plays the whole game under a stream of random input, focus changes, resizes, cheats and uneven
 * frame times, until enough frames and matches have passed or a problem turns up. One seed drives
 * both the game's launch and the Monkey, whose Meddle runs before each frame.
 */
#include <cstdlib>

#include "engine/input/input.h"
#include "engine/system/screen.h"
#include "engine/ui/scripted_finger.h"
#include "engine/ui/selectable.h"
#include "game/match/cheats_manager.h"
#include "game/match/in_game_state.h"
#include "tests/app/whole_game_test.h"

namespace playtest {
namespace {

/// Does to the game whatever a hand, a window manager or a tester could, at random.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : _random(seed) {}

    void Meddle() {
        // One finger from 0 to 2 serves all three touch rolls of this frame. The rolls are
        // independent, so it may be pressed, moved and lifted in a single call.
        const int finger = _random.Range(0, 3);
        if (OneIn(15)) InputDevice::PressFinger(finger, Anywhere());
        if (OneIn(4)) InputDevice::MoveFinger(finger, Anywhere());
        if (OneIn(15)) InputDevice::LiftFinger(finger);
        if (OneIn(20)) InputDevice::PressKey(AnyKey());
        if (OneIn(10)) InputDevice::ReleaseKey(AnyKey());
        if (OneIn(30)) InputDevice::TypeText(Pick<const char*>({"a", "é", "<color #F00>", "\"\\", "\xFF", "😀"}));
        if (OneIn(40)) TapAControl();
        // Focus is lost rarely and regained soon: about 300 frames with it, then about 20 without.
        if (OneIn(Engine::Current().HasFocus() ? 300 : 20)) Engine::Current().SetFocus(!Engine::Current().HasFocus());
        if (OneIn(250)) Screen::Resize(Pick({1, 90, 540, 1000}), Pick({1, 300, 960}));
        if (OneIn(60)) Screen::Resize(540, 960);
        if (OneIn(60)) Cheat();
    }

    double FrameSeconds() { return OneIn(8) ? Pick({0.001, 0.1, 0.3, 1.0}) : FRAME_SECONDS; }
    bool OneIn(int chances) { return _random.Range(0, chances) == 0; }

private:
    template <class T>
    T Pick(const std::vector<T>& choices) {
        // The upper bound of Range is exclusive, so the choices must not be empty.
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        // A braced list cannot deduce T through a vector parameter, so this overload takes it and
        // passes it on.
        return Pick(std::vector<T>(choices));
    }

    // Reaches a tenth past each edge: on a width of 540, x runs from -54 to 594.
    Vec2 Anywhere() { return Screen::Size() * Vec2{_random.Range(-0.1f, 1.1f), _random.Range(-0.1f, 1.1f)}; }
    KeyCode AnyKey() {
        return Pick({KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D, KeyCode::UP_ARROW, KeyCode::ESCAPE});
    }

    void TapAControl() {
        std::vector<Ref<Selectable>> controls = FindComponents<Selectable>();
        std::erase_if(controls,
                      [](const auto& control) { return !ScriptedFinger::CanReach(control->GetSceneObject()); });
        if (!controls.empty()) (void)ScriptedFinger(3).Tap(Pick(controls)->GetSceneObject());
    }

    void Cheat() {
        const MethodInfo& cheat = Pick(TypeOf<CheatsManager>().methods);
        // A crowd is slow to draw, and a match that ends at once shows little.
        const bool drastic =
            cheat.name.starts_with("Spawn") || cheat.name.starts_with("Destroy") || cheat.name == "FinishTimer";
        if (drastic && !OneIn(3)) return;
        cheat.Invoke(FindComponent<CheatsManager>().Get());
    }

    // Every roll draws from this one sequence, so adding or removing a roll changes all that
    // follows for a given seed.
    RandomGenerator _random;
};

// For a longer hunt: TOWERHAUL_MONKEY_SEED=N, with any number of seeds.
TEST_F(WholeGameTest, NothingThatHappensAtRandomBreaksIt) {
    const char* chosen = std::getenv("TOWERHAUL_MONKEY_SEED");
    const std::uint64_t seed = chosen ? std::stoull(chosen) : 1;
    Launch(seed, PlayerKind::IDLE);
    series->Begin();
    int matches = 1;
    // Begin ran before this listener was added, so the count starts at 1 for the first match.
    Content::Injected<InGameState>()->AddEventListener(
        [&](InGameState::StateEnum state) { matches += state == InGameState::StateEnum::PLAYING; });

    Monkey monkey(seed);
    // Runs at least 4,000 frames, then on until the third match, up to 30,000. A third match at
    // frame 2,500 still plays to 4,000, while one at 9,000 stops there.
    for (int frame = 0; frame < 30'000 && (frame < 4'000 || matches < 3) && problems.empty(); ++frame) {
        monkey.Meddle();
        Engine::Current().RunFrame(monkey.FrameSeconds());
        if (monkey.OneIn(40)) run->Display().Draw();
    }
    EXPECT_GE(matches, 3);
    EXPECT_EQ(run->Quit(), 0);
}

}  // namespace
}  // namespace playtest
