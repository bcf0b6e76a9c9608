#pragma once

#include <vector>
#include "engine/ui/canvas_group.h"
#include "game/match/in_game_state.h"

namespace game {

/// Fades the parts of the match screen in and out as the match moves on.
class InGameCanvasUI : public Component {
public:
    static constexpr float FADE_TIME = 0.2f;

    struct CanvasGroupStateActivator {
        static void Describe(Type<CanvasGroupStateActivator>& type);

        void Show(bool shown) const;
        void EnableBehaviours(bool enabled) const;

        Ref<CanvasGroup> canvasGroup;
        InGameState::StateEnum showState{};
        InGameState::StateEnum hideState{};
        /// Enabled only while the group is shown.
        std::vector<Ref<Component>> toStartStopBehaviours;
    };

    static void Describe(Type<InGameCanvasUI>& type);

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);

    Ref<InGameState> _inGameState;
    std::vector<CanvasGroupStateActivator> _canvasGroupStateActivators;
};

}  // namespace game
