/*
 * Keeps the two tower bars in step with the match. Entering PLAYING collects the towers into a map
 * from health to bar, and later hit point events are looked up in that map. All rivals share one
 * bar, so their entries lead to the same widgets, and `_shownRival` remembers whose values these
 * hold. The end of the match may move that bar to the winner before the closing animation is
 * triggered.
 */
#include "game/ui/towers_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/toolkit/sequence.h"
#include "engine/animation/animator.h"
#include "engine/math/name_hash.h"
#include "game/army/army_data.h"
#include "game/buildings/building_controller.h"
#include "game/buildings/tower_defense.h"
#include "game/ui/fitted_name.h"
#include "gameplay/effects/tween_helper.h"

namespace game {

namespace {

const int INTRO_TRIGGER = NameHash("Intro");
const int END_GAME_LOOSE_TRIGGER = NameHash("EndGameLoose");
const int END_GAME_WIN_TRIGGER = NameHash("EndGameWin");
const int END_GAME_DRAW_TRIGGER = NameHash("EndGameDraw");

}  // namespace

void TowersUI::ProgressBarWithText::Describe(Type<ProgressBarWithText>& type) {
    type.Name("Game.UI.TowersUI.ProgressBarWithText")
        .Field("progressBar", &ProgressBarWithText::progressBar)
        .Field("text", &ProgressBarWithText::text);
}

// Shows a full bar and the starting hit points, whatever the current ones are.
void TowersUI::ProgressBarWithText::Init(const Health& health) const {
    progressBar->ForceProgress(1);
    text->SetText(std::to_string(health.StartHp()));
}

void TowersUI::ProgressBarWithText::Update(const Health& health) const {
    progressBar->SetProgress(health.HpCoef());
    text->SetText(std::to_string(health.CurrentHp()));
    TweenExtensions::BumpTween(text->GetTransform(), 1, 1.2f);
}

void TowersUI::TowerIcon::Describe(Type<TowerIcon>& type) {
    type.Name("Game.UI.TowersUI.TowerIcon").Field("army", &TowerIcon::army).Field("icon", &TowerIcon::icon);
}

void TowersUI::Describe(Type<TowersUI>& type) {
    type.Name("Game.UI.TowersUI")
        .Field("_endGameAnimDelay", &TowersUI::_endGameAnimDelay, AtLeast{0, "a time cannot be negative"})
        .Field("_myName", &TowersUI::_myName)
        .Field("_opponentName", &TowersUI::_opponentName)
        .Field("_myTowerProgressBar", &TowersUI::_myTowerProgressBar)
        .Field("_opponentTowerProgressBar", &TowersUI::_opponentTowerProgressBar)
        .Field("_otherRivals", &TowersUI::_otherRivals)
        .Field("_mySturdier", &TowersUI::_mySturdier)
        .Field("_opponentFill", &TowersUI::_opponentFill)
        .Field("_opponentMedal", &TowersUI::_opponentMedal)
        .Field("_opponentIcon", &TowersUI::_opponentIcon)
        .Field("_towerIcons", &TowersUI::_towerIcons)
        .Inject("_inGameState", &TowersUI::_inGameState)
        .Inject("_buildingsRuntimeSet", &TowersUI::_buildingsRuntimeSet)
        .Inject("_buildingHpUpdatedEvent", &TowersUI::_buildingHpUpdatedEvent)
        .Inject("_endGameEvent", &TowersUI::_endGameEvent)
        .Sibling("_animator", &TowersUI::_animator);
}

void TowersUI::OnCreated() {
    _myName->SetRichText(false);
    _opponentName->SetRichText(false);
    Listen(_inGameState, &TowersUI::OnStateChanged);
    Listen(_buildingHpUpdatedEvent, &TowersUI::OnBuildingHpUpdated);
    Listen(_endGameEvent, &TowersUI::OnEndGame);
    // The state may already be PLAYING by now, and the listener hears only of later changes, so
    // the current state is handled by hand.
    OnStateChanged(_inGameState->State());
}

void TowersUI::OnStateChanged(InGameState::StateEnum state) {
    if (state != InGameState::StateEnum::PLAYING) return;
    _animator->SetTrigger(INTRO_TRIGGER);
    FillTowers();
}

void TowersUI::FillTowers() {
    // Both are rebuilt from nothing, so that towers of an earlier match do not linger when PLAYING
    // is entered again.
    _healthToProgressBar.clear();
    _rivalTowers.clear();
    for (const Ref<BuildingController>& building : _buildingsRuntimeSet->List()) {
        // Buildings without a TowerDefense stay out of the map, so OnBuildingHpUpdated later
        // ignores their hits.
        if (!building->GetEntity()->GetEntityBehavior<TowerDefense>()) continue;
        const ArmyData& army = *building->GetArmyData();
        const ProgressBarWithText& bar = army.isPlayer ? _myTowerProgressBar : _opponentTowerProgressBar;
        ShowFitted(*(army.isPlayer ? _myName : _opponentName), army.armyName);
        // The copy holds references to the same bar and text, so updating any rival's entry
        // redraws the one shared bar.
        _healthToProgressBar[building->GetHealth()] = bar;
        bar.Init(*building->GetHealth());
        if (!army.isPlayer) {
            // Each rival overwrites the one before, so the last in the set is shown until a hit
            // changes that.
            _rivalTowers.push_back(_shownRival = building->GetHealth());
            DressRival(army);
        }
    }
    // Runs after the loop, when the rival shown is settled: three standing rivals give "+2".
    UpdateBadge();
    // The player's tower may come before some rivals in the set, so it is compared only once all
    // of them are known.
    for (const auto& [tower, bar] : _healthToProgressBar) {
        if (tower && !IsRivals(tower)) MarkSturdier(*tower);
    }
}

// Compares starting hit points, not current ones, with those of the sturdiest rival.
void TowersUI::MarkSturdier(const Health& mine) const {
    if (!_mySturdier) return;
    int rivals = 0;
    for (const Ref<Health>& tower : _rivalTowers)
        if (tower) rivals = std::max(rivals, tower->StartHp());
    // With no rival there is nothing to compare with, and the mark is hidden. Past this test the
    // player's starting hit points are above zero, so the division below is sound.
    const bool sturdier = rivals > 0 && mine.StartHp() > rivals;
    _mySturdier->GetSceneObject().SetActive(sturdier);
    if (!sturdier) return;
    // It stretches over the fill, from where a rival's full strength ends on the fill's track.
    const RectTransform* fill = _mySturdier->ParentRect();
    const RectTransform* track = fill ? fill->ParentRect() : nullptr;
    if (!track) return;
    // For a rival of 300, a tower of 400 and a track 200 wide this gives 200 * 300 / 400 = 150,
    // which leaves the last quarter of the track to the mark.
    const float from = track->Size().x * static_cast<float>(rivals) / static_cast<float>(mine.StartHp());
    _mySturdier->SetOffsetMin({from, _mySturdier->OffsetMin().y});
}

bool TowersUI::IsRivals(const Ref<Health>& tower) {
    return tower && !tower->GetEntity()->GetEntityBehavior<BuildingController>()->GetArmyData()->isPlayer;
}

// Moves the shared bar, name and colours to this tower together. It only looks the map up and
// never changes it, so callers may call it while they iterate over the map.
void TowersUI::ShowRival(const Ref<Health>& tower) {
    const auto found = _healthToProgressBar.find(tower);
    if (found == _healthToProgressBar.end()) return;
    found->second.Update(*tower);
    const ArmyData& army = *tower->GetEntity()->GetEntityBehavior<BuildingController>()->GetArmyData();
    ShowFitted(*_opponentName, army.armyName);
    DressRival(army);
    // Must come before UpdateBadge, which leaves the shown rival out of its count.
    _shownRival = tower;
    UpdateBadge();
}

void TowersUI::DressRival(const ArmyData& army) const {
    // The medal is the army's colour, three fifths of the way to white.
    constexpr float MEDAL_LIGHTNESS = 0.6f;
    if (_opponentFill) _opponentFill->SetColor(army.color);
    if (_opponentMedal) {
        // A pure red (1, 0, 0) becomes (1, 0.6, 0.6).
        _opponentMedal->SetColor(army.color * (1 - MEDAL_LIGHTNESS) + Color::White() * MEDAL_LIGHTNESS);
    }
    if (!_opponentIcon) return;
    // Matched by identity, so an equal copy of the army's data would not be found. Without a match
    // the icon keeps the sprite it has.
    const auto found = std::ranges::find_if(_towerIcons, [&](const TowerIcon& each) { return each.army == &army; });
    if (found != _towerIcons.end()) _opponentIcon->SetSprite(found->icon);
}

void TowersUI::UpdateBadge() const {
    if (!_otherRivals) return;
    // With rivals at 0, 50 and 80 hit points and the one at 50 shown, only the one at 80 counts,
    // and the badge reads "+1".
    int standing = 0;
    for (const Ref<Health>& tower : _rivalTowers)
        if (tower && tower != _shownRival && tower->CurrentHp() > 0) ++standing;
    _otherRivals->SetText(fmt::format("+{}", standing));
    if (const Ref<Transform> badge = _otherRivals->GetTransform().Parent())
        badge->GetSceneObject().SetActive(standing > 0);
}

void TowersUI::OnBuildingHpUpdated(Ref<Health> health) {
    const auto found = _healthToProgressBar.find(health);
    if (found == _healthToProgressBar.end()) return;
    if (!IsRivals(health)) {
        found->second.Update(*health);
        return;
    }
    // One bar stands for every rival: the one whose tower was hit last, or once that one has fallen, the weakest
    // still standing, so that a fallen rival does not stand for the others.
    Ref<Health> shown = health;
    // The test `shown == health` lets the first standing rival replace the fallen one, whose hit
    // points no standing rival could undercut. With others at 120 and 80 the search ends on 80.
    // When none stands, the fallen tower stays shown at its last value.
    if (health->CurrentHp() <= 0) {
        for (const auto& [other, bar] : _healthToProgressBar)
            if (IsRivals(other) && other->CurrentHp() > 0 &&
                (shown == health || other->CurrentHp() < shown->CurrentHp()))
                shown = other;
    }
    ShowRival(shown);
}

void TowersUI::OnEndGame(InGameManager::EndGameState result, Ref<ArmyData> winner, OutCause) {
    using enum InGameManager::EndGameState;
    // The crown goes to the rivals' bar on a loss, so that bar shows the rival who won and not the last one hit.
    if (winner && !winner->isPlayer) {
        // Without a winner, or when the player wins, this is skipped and the bar keeps the rival
        // it had.
        for (const auto& [health, bar] : _healthToProgressBar)
            if (IsRivals(health) &&
                health->GetEntity()->GetEntityBehavior<BuildingController>()->GetArmyData() == winner)
                ShowRival(health);
    }
    // Any result other than WON and LOST plays the draw.
    const int trigger = result == WON    ? END_GAME_WIN_TRIGGER
                        : result == LOST ? END_GAME_LOOSE_TRIGGER
                                         : END_GAME_DRAW_TRIGGER;
    // The trigger is captured by value, because the step runs after the delay, when this method's
    // locals are gone.
    Sequence::Run({_animator, [trigger](Animator& animator) { animator.SetTrigger(trigger); }}, _endGameAnimDelay);
}

}  // namespace game
