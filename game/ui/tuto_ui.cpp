/*
 * Shows the tutorial overlay once per profile and freezes the match under it. Entering PLAYING
 * starts a routine that waits, shows the overlay and hides it again; a touch or a change to
 * another state cuts it short. `_shown` tells whether this component is holding the time scale at
 * 0.
 */
#include "game/ui/tuto_ui.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/name_hash.h"
#include "engine/system/time.h"
#include "game/profile/player_profile.h"

namespace game {

namespace {

const int DISPLAY_BOOL = NameHash("Display");

}

void TutoUI::Describe(Type<TutoUI>& type) {
    type.Name("Game.UI.TutoUI")
        .Field("_displayDelay", &TutoUI::_displayDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_displayTime", &TutoUI::_displayTime, AtLeast{0, "a time cannot be negative"})
        .Field("_toHideDuringTuto", &TutoUI::_toHideDuringTuto)
        .Sibling("_animator", &TutoUI::_animator)
        .Inject("_playerProfile", &TutoUI::_playerProfile)
        .Inject("_inGameState", &TutoUI::_inGameState);
}

void TutoUI::OnCreated() {
    Listen(_inGameState, &TutoUI::OnStateChanged);
    Listen(Input::FingerDown(), {this, &TutoUI::OnFingerDown});
}

void TutoUI::OnDestroyed() {
    // Otherwise the time scale would stay at 0 after the overlay is gone.
    if (_shown) Show(false);
}

void TutoUI::OnStateChanged(InGameState::StateEnum state) {
    if (state != InGameState::StateEnum::PLAYING) {
        // A match that ends before or under the overlay must not leave the game standing still.
        if (_displayRoutine.IsRunning()) Close();
        return;
    }
    // Read and cleared in one step and saved before the delay, so the overlay does not come back
    // even if it is closed before it appears.
    if (!std::exchange(_playerProfile->CurrentProfile().tuto, false)) return;
    _playerProfile->Save();
    _displayRoutine = StartRoutine(DisplayRoutine());
}

Routine TutoUI::DisplayRoutine() {
    co_await WaitForSeconds(_displayDelay);
    Show(true);
    // Counted in real seconds, because Show has just set the time scale to 0.
    co_await WaitForRealSeconds(_displayTime);
    Show(false);
}

void TutoUI::OnFingerDown() {
    // A touch during the first delay also stops the routine, and the overlay then does not appear.
    if (_displayRoutine.IsRunning()) Close();
}

void TutoUI::Close() {
    _displayRoutine.Stop();
    if (_shown) Show(false);
}

void TutoUI::Show(bool shown) {
    // Only a real change touches the time scale, so a repeated call does not overwrite it.
    if (shown != _shown) Time::SetScale(shown ? 0 : 1);
    _shown = shown;
    for (const Ref<SceneObject>& object : _toHideDuringTuto) object->SetActive(!shown);
    _animator->SetBool(DISPLAY_BOOL, shown);
}

}  // namespace game
