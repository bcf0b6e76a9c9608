#pragma once

#include "engine/content/data_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/text.h"
#include "game/layer.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace game {

/// The looks that a family of buttons shares.
struct ButtonProfile : DataAsset {
    static void Describe(Type<ButtonProfile>& type);

    Ref<Sprite> enabledNormalSprite;
    Ref<Sprite> enabledPressedSprite;
    Ref<Sprite> disabledNormalSprite;
    Ref<Sprite> disabledPressedSprite;
    /// How far the label sinks under a finger.
    Vec2 pressedOffset{0, -10};
    Color normalColor;
    Color normalColorBg;
    Color disabledColor;
    Color disabledColorBg;
    Color normalTextColor;
    Color disabledTextColor;
};

/// A button that sinks when it is pressed, can bump and shine for attention, and reports clicks even while locked.
class AnimButton : public Component,
                   public IPointerDownHandler,
                   public IPointerClickHandler,
                   public IPointerExitHandler {
public:
    static void Describe(Type<AnimButton>& type);

    /// The first label at or below it, if there is one.
    Ref<Text> GetText() const { return GetSceneObject().GetComponentInChildren<Text>(Inactive::INCLUDE); }
    const Ref<ButtonProfile>& GetButtonProfile() const { return buttonProfile; }
    void SetButtonProfile(const Ref<ButtonProfile>& profile);
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    bool Bump() const { return bump; }
    void SetBump(bool value);
    bool Shine() const { return shine; }
    void SetShine(bool value);

    void Init();
    void UpdateImages();

    void OnPointerDown(const PointerEvent&) override { ShowPressed(true); }
    void OnPointerExit(const PointerEvent&) override { ShowPressed(false); }
    void OnPointerClick(const PointerEvent&) override;

    void DebugToggleInteractable() { SetInteractable(!interactable); }
    void DebugToggleBump() { SetBump(!bump); }
    void DebugToggleShine() { SetShine(!shine); }

    Event<> clickEvent;
    Event<> clickNotInteractableEvent;

protected:
    void OnCreated() override;
    void OnActivated() override { Init(); }

private:
    void ShowPressed(bool pressed);
    const Ref<Sprite>& SpriteFor(bool pressed) const;
    void UpdateAnimator() const;

    /// Both optional.
    Ref<Image> imageFg;
    Ref<Image> buttonBg;
    Ref<ButtonProfile> buttonProfile;
    bool bump = false;
    bool shine = false;
    bool interactable = true;

    Ref<Animator> _animator;
    Ref<Image> _image;
    Ref<Button> _button;
    Ref<Text> _text;
    Vec2 _textPosition;
};

}  // namespace game
