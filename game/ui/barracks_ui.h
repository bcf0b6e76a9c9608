#pragma once

#include <vector>
#include "engine/ui/canvas_group.h"
#include "game/buildings/barracks_controller.h"
#include "game/match/in_game_state.h"

namespace game {

class BarracksUIItem;
struct ArmyControllerKilledEvent;

/// The shop: a row of cards, one for each kind of soldier, which opens while the player's hero is at its barracks. It
/// shows only while the player's army has a barracks standing, since a site or a ruin sells nothing.
class BarracksUI : public Component {
public:
    static constexpr float FADE_TIME = 0.2f;
    /// Between one card and the next.
    static constexpr float INTRO_OUTRO_DELAY = 0.05f;
    static constexpr float DISPLAY_DELAY = 0.1f;

    static void Describe(Type<BarracksUI>& type);

    const std::vector<Ref<BarracksUIItem>>& Items() const { return _barracksUIItems; }

protected:
    void OnCreated() override;
    void OnStarted() override { HideItems(); }
    void Update() override;

private:
    void OnStateChanged(InGameState::StateEnum state);
    void OnBuilderUpdated(Ref<UnitBuilderController> builder, UnitBuilderState state);
    void OnHeroKilled(Ref<ArmyController> hero);
    void HideItems();
    void Open(const Ref<UnitBuilderController>& builder);
    void Close();
    bool PlayersBarracksStands() const;
    /// The alpha of the hint beside a closed shop.
    float HintAlpha() const { return _barracksStands ? 1 : 0; }

    Ref<BarracksData> _barracksData;
    Ref<BarracksUIItem> _itemTemplate;
    Ref<Transform> _itemsParent;
    /// Optional: faded out while the shop is open.
    Ref<CanvasGroup> _toHideOnActive;
    /// It catches touches only while the shop is open.
    Ref<CanvasGroup> _canvasGroup;
    Ref<UnitBuilderUpdateEvent> _unitBuilderUpdateEvent;
    Ref<ArmyControllerKilledEvent> _armyControllerKilledEvent;
    Ref<InGameState> _inGameState;
    Ref<BarracksControllerRuntimeSet> _barracksControllerRuntimeSet;

    std::vector<Ref<BarracksUIItem>> _barracksUIItems;
    bool _open = false;
    bool _barracksStands = true;
};

}  // namespace game
