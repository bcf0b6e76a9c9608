#include "game/ui/player_name_ui.h"

#include <algorithm>
#include <vector>

#include "engine/render/camera.h"
#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/profile/player_profile.h"

namespace game {

void PlayerNameUI::Describe(Type<PlayerNameUI>& type) {
    // Late, so that the match manager has named the armies.
    type.Name("Hero.UI.PlayerNameUI")
        .Base<EntityBehavior>()
        .ExecutionOrder(100)
        .Field("_plateSize", &PlayerNameUI::_plateSize)
        .Field("_liftSpeed", &PlayerNameUI::_liftSpeed)
        .Field("_playerName", &PlayerNameUI::_playerName)
        .Inject("_playerProfile", &PlayerNameUI::_playerProfile)
        .Inject("_armyRuntimeSet", &PlayerNameUI::_armyRuntimeSet);
}

void PlayerNameUI::OnStarted() {
    const ArmyData& army = *GetEntity()->GetEntityBehavior<ArmyController>()->GetArmyData();
    const bool unnamed =
        army.isPlayer && _playerProfile->CurrentProfile().name == _playerProfile->DefaultProfile().name;
    _playerName->SetRichText(false);
    _playerName->SetText(unnamed ? "YOU" : army.armyName);
    _restPosition = GetTransform().LocalPosition();
}

float PlayerNameUI::Lift() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<ArmyController> own = GetEntity()->GetEntityBehavior<ArmyController>();
    if (!camera || !own || !_armyRuntimeSet->GetArmy(own->GetArmyData())) return 0;

    // Every plate works out the same stack, so that two never both give way: the lowest on the screen stays, and each
    // one above it rises past whatever it would cover. Four heroes at most make this cheap.
    struct Plate {
        Vec2 at;
        bool own;
    };
    const Vec3 right = camera->GetTransform().Right(), up = camera->GetTransform().Up();
    const auto onScreen = [&](const ArmyController& hero) {
        const Vec3 at = hero.EntityTransform().TransformPoint(_restPosition);
        return Vec2(Dot(at, right), Dot(at, up));
    };
    std::vector<Plate> plates{{onScreen(*own), true}};
    for (const Ref<ArmyController>& other : _armyRuntimeSet->GetOpponentsArmyControllers(own->GetArmyData()))
        if (other) plates.push_back({onScreen(*other), false});
    std::ranges::stable_sort(plates, [](const Plate& a, const Plate& b) { return a.at.y < b.at.y; });

    std::vector<float> tops;  // where each plate placed so far ends, up the screen
    for (size_t i = 0; i < plates.size(); ++i) {
        float bottom = plates[i].at.y;
        for (bool moved = true; moved;) {  // rising past one plate may bring it onto another
            moved = false;
            for (size_t j = 0; j < i; ++j) {
                const float below = tops[j] - _plateSize.y;
                if (std::abs(plates[i].at.x - plates[j].at.x) >= _plateSize.x) continue;
                if (bottom >= tops[j] || bottom + _plateSize.y <= below) continue;
                bottom = tops[j];
                moved = true;
            }
        }
        if (plates[i].own) return bottom - plates[i].at.y;
        tops.push_back(bottom + _plateSize.y);
    }
    return 0;
}

void PlayerNameUI::LateUpdate() {
    _lift = Lerp(_lift, Lift(), _liftSpeed * Time::Delta());
    const Ref<Camera> camera = Camera::Main();
    const Vec3 up = camera ? GetTransform().Parent()->InverseTransformDirection(camera->GetTransform().Up()) : UP;
    GetTransform().SetLocalPosition(_restPosition + up * _lift);
}

}  // namespace game
