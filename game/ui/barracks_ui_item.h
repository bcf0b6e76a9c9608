#pragma once

#include <optional>
#include <vector>
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/buildings/barracks_controller.h"
#include "game/economy/inventory_data.h"
#include "gameplay/effects/animator_optimizer.h"

namespace game {

class PointerForwarder;

/// One card of the shop. A press buys one soldier, and holding it buys ever faster.
class BarracksUIItem : public Component {
public:
    enum class ItemState { INTRO, DEFAULT, DISABLED, OUTRO };

    struct ColorizableItem {
        static void Describe(Type<ColorizableItem>& type);
        void SetActive() const { graphic->SetColor(color); }

        Color color;
        Ref<Graphic> graphic;
    };

    struct ColorizableItems {
        static void Describe(Type<ColorizableItems>& type);
        void SetActive() const;

        std::vector<ColorizableItem> colorizables;
    };

    static void Describe(Type<BarracksUIItem>& type);

    void Init(const Ref<UnitData>& unitData);
    const Ref<UnitData>& GetUnitData() const { return _unitData; }
    ItemState State() const { return _itemState; }
    bool CanClick() const { return _itemState == ItemState::DEFAULT || _itemState == ItemState::DISABLED; }
    bool CanBuy() const;

    // Each of these cancels one that is still waiting out its delay, so the last word holds.
    void Hide();
    /// Brings the card to where it rests while the shop is closed.
    void Display(float delay);
    void Intro(const Ref<UnitBuilderController>& builder, float delay);
    /// Its hero has died; the card is grey until the next one announces its backpack.
    void ForgetBuilder();
    /// A held purchase stops at once.
    void Outro(bool instant, float delay);

    void Buy();
    void StartBuyRoutine();
    void StopBuyRoutine() { _buyRoutine.Stop(); }
    void UpdateCanBuy();
    void SwitchColors();

    void PlayNotEnoughCoins();
    void PlayGoBackToYourTower();
    void PlayTooltip();

protected:
    void OnCreated() override;

private:
    Routine DisplayRoutine(float delay);
    Routine IntroRoutine(float delay);
    Routine OutroRoutine(bool instant, float delay);
    Routine BuyRoutine();
    void StartTransition(Routine transition);
    void Play(int state, float normalizedTime = 0, bool deactivateAtEnd = true, Callback<> ended = {});

    void OnIntroEnded();
    void OnBuyAnimationEnded();
    void OnPointerDown();
    void OnUnitBuy(Ref<UnitBuilderController> buyer, Ref<UnitData> unitData);
    void OnNotEnoughCoins(Ref<EntityBehavior> buyer, Ref<ResourceRewardData> shortOf);
    void OnInventoryUpdated(Ref<EntityBehavior> owner, Ref<ResourceRewardData> kind, int amount, int delta);

    /// Of the tooltip.
    Color _notEnoughCoinsColor{1, 0, 0, 1};
    /// {0}: the name of what is short, in capitals.
    std::string _notEnoughText = "NOT ENOUGH {0}";
    std::string _goBackToTowerText = "GO BACK TO YOUR TOWER";
    Color _goBackToTowerColor{0, 1, 0, 1};
    /// For when the player can pay, and cannot.
    ColorizableItems enableColorizableItems;
    ColorizableItems disableColorizableItems;
    Ref<Text> _nameText;
    Ref<Text> _priceText;
    Ref<Text> _tooltipText;
    Ref<Image> _unitImage;
    Ref<Image> _unitIcon;
    Ref<Image> _currencyIcon;
    Ref<Animator> _animator;
    /// The tooltip's; optional.
    Ref<Animator> _notEnoughCoinsAnimator;
    Ref<PointerForwarder> _pointerForwarder;
    Ref<UnitBuyEvent> _unitBuyEvent;
    Ref<NotEnoughCoinsEvent> _notEnoughCoinsEvent;
    Ref<InventoryUpdatedEvent> _inventoryUpdatedEvent;
    Ref<InventoryData> _inventoryData;

    Ref<UnitData> _unitData;
    Ref<UnitBuilderController> _unitBuilderController;
    ItemState _itemState = ItemState::DEFAULT;
    /// What it was last told, which its state follows after a delay.
    bool _open = false;
    /// The purchase's clip is playing, and the state waits for its end.
    bool _playAnimLock = false;
    RoutineHandle _transition;
    RoutineHandle _buyRoutine;
    std::optional<AnimatorOptimizer> _animatorOptimizer;
    std::optional<AnimatorOptimizer> _notEnoughCoinsOptimizers;
};

}  // namespace game
