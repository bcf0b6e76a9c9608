/*
 * Listens to the button's clicks while enabled, and hands each one to the subclass's `Apply` if a
 * flow exists then.
 */
#include "gameplay/flow/flow_button.h"

#include "gameplay/flow/game_flow.h"

namespace gameplay {

void FlowButton::OnActivated() {
    if (_button) _button->onClick.AddListener({this, &FlowButton::OnClick});
}

void FlowButton::OnDeactivated() {
    if (_button) _button->onClick.RemoveListener({this, &FlowButton::OnClick});
}

void FlowButton::OnClick() const {
    if (const Ref<GameFlow> flow = GameFlow::Instance()) Apply(*flow);
}

}  // namespace gameplay
