/*
 * Keeps the layer numbers, a mask for each of them and the tag strings in one place as
 * compile-time constants, so that other code need not repeat raw numbers or text.
 */
#pragma once

#include <string_view>

#include "engine/scene/layer_mask.h"
#include "game/layer.h"

namespace game {

/// The layers and tags that the scenes are built with. content/settings/physics.json says which layers meet.
struct LayerTagConstants {
    // These are layer indices, not masks; where a set of layers is wanted, use the masks below.
    static constexpr int DefaultLayer = 0;
    static constexpr int TransparentFXLayer = 1;
    static constexpr int IgnoreRaycastLayer = 2;
    // The numbering skips 3, so don't count through the layers as if they were contiguous.
    static constexpr int WaterLayer = 4;
    static constexpr int UILayer = 5;
    // A new layer needs a number that none of these uses, and a mask of its own below.
    static constexpr int RewardLayer = 6;
    static constexpr int CharacterLayer = 7;
    static constexpr int GroundLayer = 8;
    static constexpr int CollidingWithGroundOnlyLayer = 9;

    // Each mask holds a single layer and is built from its constant, so a changed number carries
    // over by itself.
    static constexpr LayerMask DefaultMask = LayerMask::Of(DefaultLayer);
    static constexpr LayerMask TransparentFXMask = LayerMask::Of(TransparentFXLayer);
    static constexpr LayerMask IgnoreRaycastMask = LayerMask::Of(IgnoreRaycastLayer);
    static constexpr LayerMask WaterMask = LayerMask::Of(WaterLayer);
    static constexpr LayerMask UIMask = LayerMask::Of(UILayer);
    static constexpr LayerMask RewardMask = LayerMask::Of(RewardLayer);
    static constexpr LayerMask CharacterMask = LayerMask::Of(CharacterLayer);
    static constexpr LayerMask GroundMask = LayerMask::Of(GroundLayer);
    static constexpr LayerMask CollidingWithGroundOnlyMask = LayerMask::Of(CollidingWithGroundOnlyLayer);

    // Views of string literals, which stay valid for the whole run and need no allocation.
    static constexpr std::string_view UntaggedTag = "Untagged";
    static constexpr std::string_view RespawnTag = "Respawn";
    static constexpr std::string_view FinishTag = "Finish";
    static constexpr std::string_view EditorOnlyTag = "EditorOnly";
    static constexpr std::string_view MainCameraTag = "MainCamera";
    static constexpr std::string_view PlayerTag = "Player";
    static constexpr std::string_view GameControllerTag = "GameController";
};

}  // namespace game
