#pragma once

#include "engine/system/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/scripted_finger.h"
#include "engine/ui/text.h"
#include "game/profile/player_profile.h"
#include "tests/game/match/shipped_match_test.h"

namespace game {

/// The shipped game, seen and pressed as its player does.
class ShippedUiTest : public ShippedMatchTest {
protected:
    static PlayerProfile::PlayerProfileDescriptor& Profile() {
        return Content::Injected<PlayerProfile>()->CurrentProfile();
    }

    static Ref<SceneObject> At(std::string_view path) { return FindSceneObject(path, Inactive::INCLUDE); }
    static std::string Reads(std::string_view path) { return At(path)->GetComponent<Text>()->GetText(); }

    /// It is active, and no group above it has faded it out.
    static bool Shows(std::string_view path) {
        for (Ref<Transform> node = At(path)->GetTransform(); node; node = node->Parent()) {
            const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>();
            if (!node->GetSceneObject().IsActiveSelf() || (group && group->Alpha() == 0)) return false;
        }
        return true;
    }

    void Tap(const Ref<SceneObject>& element) {
        ASSERT_TRUE(finger.Tap(element));
        Step(3);
    }

    ScriptedFinger finger;
};

}  // namespace game
