/*
 * Keeps each configured canvas group hidden until the match reaches its show state, and hides it
 * again at its hide state. A state change is checked against all activators, and a hit fades the
 * group and switches its behaviours. Any other state leaves the group as it was.
 */
#include "game/ui/in_game_canvas_ui.h"

#include "gameplay/effects/tween_helper.h"

namespace game {

void InGameCanvasUI::CanvasGroupStateActivator::Describe(Type<CanvasGroupStateActivator>& type) {
    type.Name("Game.UI.InGameCanvasUI.CanvasGroupStateActivator")
        .Field("canvasGroup", &CanvasGroupStateActivator::canvasGroup)
        .Field("showState", &CanvasGroupStateActivator::showState)
        .Field("hideState", &CanvasGroupStateActivator::hideState)
        .Field("toStartStopBehaviours", &CanvasGroupStateActivator::toStartStopBehaviours);
}

void InGameCanvasUI::CanvasGroupStateActivator::Show(bool shown) const {
    FadeTo(*canvasGroup, shown ? 1 : 0, FADE_TIME);
    // The behaviours switch at once and do not wait for the fade, so on hiding they stop while the
    // group is still fading out over 0.2 s.
    EnableBehaviours(shown);
}

void InGameCanvasUI::CanvasGroupStateActivator::EnableBehaviours(bool enabled) const {
    for (const Ref<Component>& behaviour : toStartStopBehaviours) behaviour->SetEnabled(enabled);
}

void InGameCanvasUI::Describe(Type<InGameCanvasUI>& type) {
    type.Name("Game.UI.InGameCanvasUI")
        .Inject("_inGameState", &InGameCanvasUI::_inGameState)
        .Field("_canvasGroupStateActivators", &InGameCanvasUI::_canvasGroupStateActivators);
}

void InGameCanvasUI::OnCreated() {
    Listen(_inGameState, &InGameCanvasUI::OnStateChanged);
    for (const CanvasGroupStateActivator& activator : _canvasGroupStateActivators) {
        activator.canvasGroup->SetAlpha(0);
        activator.EnableBehaviours(false);
    }
}

void InGameCanvasUI::OnStateChanged(InGameState::StateEnum state) {
    for (const CanvasGroupStateActivator& activator : _canvasGroupStateActivators) {
        // If both states are the same, showing wins, since the flag passed on compares with
        // showState alone.
        if (state == activator.showState || state == activator.hideState) activator.Show(state == activator.showState);
    }
}

}  // namespace game
