#pragma once

#include <map>
#include <vector>
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/match/in_game_manager.h"
#include "gameplay/entities/health.h"
#include "gameplay/widgets/tweened_progress_bar.h"

namespace engine {
class Animator;
}

namespace game {

struct BuildingHpUpdatedEvent;

/// The two bars at the top of a match: the player's tower, and the rival tower hit last, or the weakest standing
/// once that one has fallen.
class TowersUI : public Component {
public:
    struct ProgressBarWithText {
        static void Describe(Type<ProgressBarWithText>& type);

        void Init(const Health& health) const;
        void Update(const Health& health) const;

        Ref<TweenedProgressBar> progressBar;
        Ref<Text> text;
    };

    /// The picture of one army's tower.
    struct TowerIcon {
        static void Describe(Type<TowerIcon>& type);

        Ref<ArmyData> army;
        Ref<Sprite> icon;
    };

    static void Describe(Type<TowersUI>& type);

protected:
    void OnCreated() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    void FillTowers();
    void OnBuildingHpUpdated(Ref<Health> health);
    void OnEndGame(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause);
    static bool IsRivals(const Ref<Health>& tower);
    /// The rivals' bar now stands for this tower.
    void ShowRival(const Ref<Health>& tower);
    void UpdateBadge() const;
    void MarkSturdier(const Health& mine) const;
    /// The rivals' bar, its medal and its tower wear the colours of the army shown.
    void DressRival(const ArmyData& army) const;

    float _endGameAnimDelay = 0.6f;
    Ref<Text> _myName;
    Ref<Text> _opponentName;
    ProgressBarWithText _myTowerProgressBar;
    ProgressBarWithText _opponentTowerProgressBar;
    /// Optional: "+n" for the rival towers standing besides the one shown; hidden, with its parent, when none is.
    Ref<Text> _otherRivals;
    /// Optional, inside the player's fill, which cuts it: the lighter end of the bar that stands for the hit points his
    /// tower has beyond a rival's. It is hidden when his tower is no sturdier, and is the first to go when it is hit.
    Ref<RectTransform> _mySturdier;
    /// Optional: the rivals' fill, medal and tower, dressed in the colours of the army shown.
    Ref<Image> _opponentFill;
    Ref<Image> _opponentMedal;
    Ref<Image> _opponentIcon;
    std::vector<TowerIcon> _towerIcons;
    Ref<InGameState> _inGameState;
    Ref<BuildingControllerRuntimeSet> _buildingsRuntimeSet;
    Ref<BuildingHpUpdatedEvent> _buildingHpUpdatedEvent;
    Ref<EndGameEvent> _endGameEvent;
    /// With the triggers "Intro", "EndGameWin", "EndGameLoose" and "EndGameDraw".
    Ref<Animator> _animator;

    std::map<Ref<Health>, ProgressBarWithText> _healthToProgressBar;
    /// In the registry's order.
    std::vector<Ref<Health>> _rivalTowers;
    Ref<Health> _shownRival;
};

}  // namespace game
