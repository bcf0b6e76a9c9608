#include "game/ui/tuto_ui.h"

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/name_hash.h"
#include "game/profile/player_profile.h"

namespace game {

namespace {

const int DISPLAY_BOOL = NameHash("Display");

}

void TutoUI::Describe(Type<TutoUI>& type) {
    type.Name("Game.UI.TutoUI")
        .Field("_displayDelay", &TutoUI::_displayDelay)
        .Field("_displayTime", &TutoUI::_displayTime)
        .Field("_toHideDuringTuto", &TutoUI::_toHideDuringTuto)
        .Sibling("_animator", &TutoUI::_animator)
        .Inject("_playerProfile", &TutoUI::_playerProfile)
        .Inject("_inGameState", &TutoUI::_inGameState);
}

void TutoUI::OnCreated() {
    Listen(_inGameState, &TutoUI::OnStateChanged);
    Input::FingerDown().AddListener({this, &TutoUI::OnFingerDown});
}

void TutoUI::OnStateChanged(InGameState::StateEnum state) {
    if (state != InGameState::StateEnum::PLAYING || !std::exchange(_playerProfile->CurrentProfile().tuto, false))
        return;
    _playerProfile->Save();
    _displayRoutine = StartRoutine(DisplayRoutine());
}

Routine TutoUI::DisplayRoutine() {
    co_await WaitForSeconds(_displayDelay);
    Show(true);
    co_await WaitForSeconds(_displayTime);
    Show(false);
}

void TutoUI::OnFingerDown() {
    if (!_displayRoutine.IsRunning()) return;
    _displayRoutine.Stop();
    Show(false);
}

void TutoUI::Show(bool shown) {
    for (const Ref<SceneObject>& object : _toHideDuringTuto) object->SetActive(!shown);
    _animator->SetBool(DISPLAY_BOOL, shown);
}

}  // namespace game
