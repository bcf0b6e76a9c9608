/*
 * Dresses a button from its profile and reports clicks. The setters store a value and push it on:
 * `interactable` and the profile change sprites and colours, `bump` and `shine` change animator
 * flags. `OnCreated` only gathers the components, so `Init` has to be called to show the starting
 * state. While the button is disabled, clicks still arrive but go to an event of their own.
 */
#include "game/ui/anim_button.h"

#include "engine/animation/animator.h"
#include "engine/math/name_hash.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"

namespace game {

namespace {

// Hashed once, so that updates pass a number instead of a text. The names must match the
// animator's parameters.
const int BUMP_STATE = NameHash("IsBumping");
const int SHINE_STATE = NameHash("IsShining");

}  // namespace

void ButtonProfile::Describe(Type<ButtonProfile>& type) {
    type.Name("ButtonProfile")
        .Field("enabledNormalSprite", &ButtonProfile::enabledNormalSprite)
        .Field("enabledPressedSprite", &ButtonProfile::enabledPressedSprite)
        .Field("disabledNormalSprite", &ButtonProfile::disabledNormalSprite)
        .Field("disabledPressedSprite", &ButtonProfile::disabledPressedSprite)
        .Field("pressedOffset", &ButtonProfile::pressedOffset)
        .Field("normalColor", &ButtonProfile::normalColor)
        .Field("normalColorBg", &ButtonProfile::normalColorBg)
        .Field("disabledColor", &ButtonProfile::disabledColor)
        .Field("disabledColorBg", &ButtonProfile::disabledColorBg)
        .Field("normalTextColor", &ButtonProfile::normalTextColor)
        .Field("disabledTextColor", &ButtonProfile::disabledTextColor);
}

void AnimButton::Describe(Type<AnimButton>& type) {
    type.Name("Framework.UI.CustomButton.AnimButton")
        .Field("imageFg", &AnimButton::imageFg)
        .Field("buttonBg", &AnimButton::buttonBg)
        .Field("buttonProfile", &AnimButton::buttonProfile)
        .Field("bump", &AnimButton::bump)
        .Field("shine", &AnimButton::shine)
        .Field("interactable", &AnimButton::interactable)
        .Method("DebugToggleInteractable", &AnimButton::DebugToggleInteractable)
        .Method("DebugToggleBump", &AnimButton::DebugToggleBump)
        .Method("DebugToggleShine", &AnimButton::DebugToggleShine);
}

void AnimButton::OnCreated() {
    // The drawing code uses the profile unchecked. The components fetched below may be absent, and
    // each use tests for them.
    Require(buttonProfile, "buttonProfile");
    _animator = GetComponent<Animator>();
    _image = GetComponent<Image>();
    _button = GetComponent<Button>();
    _text = GetText();
    // The resting place of the text. Pressed positions are computed from it and not from the
    // current one, so repeated presses do not add up.
    if (_text) _textPosition = _text->GetRectTransform().AnchoredPosition();
    // Needed because `SetInteractable` forwards only changes, and the configured value is not one.
    if (_button) _button->SetInteractable(interactable);
}

void AnimButton::Init() {
    UpdateImages();
    UpdateAnimator();
}

void AnimButton::SetButtonProfile(const Ref<ButtonProfile>& profile) {
    buttonProfile = profile;
    // The animator flags do not depend on the profile, so they need no update.
    UpdateImages();
}

void AnimButton::SetInteractable(bool value) {
    // `std::exchange` stores the new value and returns the old one, so setting the same value
    // again redraws nothing.
    if (std::exchange(interactable, value) == value) return;
    if (_button) _button->SetInteractable(value);
    UpdateImages();
}

void AnimButton::SetBump(bool value) {
    if (std::exchange(bump, value) != value) UpdateAnimator();
}

void AnimButton::SetShine(bool value) {
    if (std::exchange(shine, value) != value) UpdateAnimator();
}

// Draws the released look for the current state. The position of the text is left to
// `ShowPressed`.
void AnimButton::UpdateImages() {
    const ButtonProfile& profile = *buttonProfile;
    const Color& color = interactable ? profile.normalColor : profile.disabledColor;
    // Both optional layers share the released sprite, which is looked up once and captured, and
    // differ only in tint.
    const auto paintLayer = [sprite = SpriteFor(false)](const Ref<Image>& layer, const Color& tint) {
        if (!layer) return;
        layer->SetSprite(sprite);
        layer->SetImageType(ImageType::SLICED);
        layer->SetColor(tint);
    };

    // The button's own image keeps its image type, while the layers are switched to sliced.
    if (_image) {
        _image->SetSprite(SpriteFor(false));
        _image->SetColor(color);
    }
    paintLayer(imageFg, color);
    paintLayer(buttonBg, interactable ? profile.normalColorBg : profile.disabledColorBg);
    if (_text) _text->SetColor(interactable ? profile.normalTextColor : profile.disabledTextColor);
}

void AnimButton::OnPointerClick(const PointerEvent&) {
    // Done before the listeners run, so that it cannot overwrite what they change on the button.
    ShowPressed(false);
    (interactable ? clickEvent : clickNotInteractableEvent).Invoke();
}

// Only the button's own image and the text react to a press; the foreground and background layers
// keep the released sprite.
void AnimButton::ShowPressed(bool pressed) {
    if (_image) _image->SetSprite(SpriteFor(pressed));
    if (_text)
        _text->GetRectTransform().SetAnchoredPosition(pressed ? _textPosition + buttonProfile->pressedOffset
                                                              : _textPosition);
}

// The reference points into the profile, so it holds only while that profile is alive. A disabled
// button that is pressed gets `disabledPressedSprite`.
const Ref<Sprite>& AnimButton::SpriteFor(bool pressed) const {
    if (interactable) return pressed ? buttonProfile->enabledPressedSprite : buttonProfile->enabledNormalSprite;
    return pressed ? buttonProfile->disabledPressedSprite : buttonProfile->disabledNormalSprite;
}

// Writes both flags each time, so either setter can call it without knowing about the other.
void AnimButton::UpdateAnimator() const {
    if (!_animator) return;
    _animator->SetBool(BUMP_STATE, bump);
    _animator->SetBool(SHINE_STATE, shine);
}

}  // namespace game
