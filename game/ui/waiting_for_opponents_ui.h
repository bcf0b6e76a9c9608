#pragma once

#include <vector>
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/fake_match_maker.h"
#include "gameplay/flow/game_state.h"

namespace game {

struct TipsData;

/// One seat of the matchmaking screen.
class WaitingForOpponentsSlotUI : public Component {
public:
    static void Describe(Type<WaitingForOpponentsSlotUI>& type);

    bool IsFull() const { return _isFull; }
    void SetIsFull(bool isFull);

protected:
    void OnCreated() override;

private:
    /// Its object shows while the seat is taken.
    Ref<Image> full;

    bool _isFull = false;
};

/// The matchmaking screen: the seats fill one by one, under a tip.
class WaitingForOpponentsUI : public Component {
public:
    static constexpr float FADE_TIME = 0.2f;
    static constexpr const char* ANALYTICS_MENU_NAME = "MATCHMAKING";

    static void Describe(Type<WaitingForOpponentsUI>& type);

protected:
    void OnCreated() override;

private:
    void OnMatchEntered();
    void OnPlayerJoined();
    void OnMatchmakingCompleted();
    void ShowCount();

    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<WaitingForOpponentsSlotUI>> slots;
    Ref<Text> slotsText;
    Ref<Text> tipsText;
    /// The flow's state of a match.
    Ref<GameState> gameState;
    Ref<TipsData> tipsData;
    Ref<GameData> _gameData;
    Ref<PlayerJoinedEvent> _playerJoinedEvent;
    Ref<MatchmakingCompletedEvent> _matchmakingCompletedEvent;

    int _filledSlots = 0;
};

}  // namespace game
