#include "game/ui/player_name_ui.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/screen_projector.h"
#include "engine/system/time.h"
#include "game/army/army_controller.h"
#include "game/army/army_runtime_set.h"
#include "game/profile/player_profile.h"
#include "gameplay/widgets/keep_clear.h"
#include "gameplay/widgets/readable_size.h"

namespace game {

void PlayerNameUI::Describe(Type<PlayerNameUI>& type) {
    // Late, so that the match manager has named the armies.
    type.Name("Hero.UI.PlayerNameUI")
        .Base<EntityBehavior>()
        .ExecutionOrder(100)
        .Field("_plateSize", &PlayerNameUI::_plateSize)
        .Field("_liftSpeed", &PlayerNameUI::_liftSpeed, AtLeast{0, "a speed cannot be negative"})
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
    // one above it rises past whatever it would cover, the buildings' bars included. It is worked out in pixels, as a
    // bar nearer the camera than a plate stands higher on the screen than its height in the world tells. Four heroes
    // at most make this cheap.
    struct Plate {
        Vec2 at;
        /// Pixels to a world unit where it stands.
        float scale;
        bool own;
    };
    struct Box {
        Vec2 low, high;
    };
    const Vec3 up = camera->GetTransform().Up();
    const ScreenProjector project(*camera);
    const auto onScreen = [&](const Vec3& at) { return Vec2(project(at)); };
    const auto plateOf = [&](const ArmyController& hero, bool isOwn) {
        const Vec3 at = hero.EntityTransform().TransformPoint(_restPosition);
        return Plate{onScreen(at), Distance(onScreen(at + up), onScreen(at)), isOwn};
    };
    // Kept from frame to frame, as every plate works the stack out in every frame. Main thread only.
    static std::vector<Plate> plates;
    static std::vector<Box> taken;  // what the plates placed so far must stay clear of
    plates.assign(1, plateOf(*own, true));
    for (const Ref<ArmyController>& other : _armyRuntimeSet->GetOpponentsArmyControllers(own->GetArmyData()))
        if (other) plates.push_back(plateOf(*other, false));
    // Lowest first, in a stable order, without the buffer that a library sort asks for.
    for (std::size_t i = 1; i < plates.size(); ++i) {
        for (std::size_t j = i; j > 0 && plates[j].at.y < plates[j - 1].at.y; --j) std::swap(plates[j], plates[j - 1]);
    }

    // The bars and boards stand where they do for every plate in a frame, so they are put on the screen once in it.
    static std::vector<Box> marks;
    static std::int64_t markedIn = -1;
    if (markedIn != Time::FrameCount()) {
        markedIn = Time::FrameCount();
        marks.clear();
        for (const Ref<KeepClear>& mark : KeepClear::All()) {
            // A board slides clear of the plates itself: rising over it would take a plate far from its hero.
            if (!mark->Shown() || mark->Slides()) continue;
            Box box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
            for (const Vec3& corner : mark->GetRectTransform().WorldCorners()) {
                box.low = glm::min(box.low, onScreen(corner));
                box.high = glm::max(box.high, onScreen(corner));
            }
            marks.push_back(box);
        }
    }
    taken.assign(marks.begin(), marks.end());
    for (const Plate& plate : plates) {
        const Vec2 size = _plateSize * ReadableSize::Factor() * plate.scale;
        const float left = plate.at.x - size.x / 2, right = plate.at.x + size.x / 2;
        float bottom = plate.at.y;
        for (bool moved = true; moved;) {  // rising past one thing may bring it onto another
            moved = false;
            for (const Box& box : taken) {
                if (right <= box.low.x || left >= box.high.x) continue;
                if (bottom >= box.high.y || bottom + size.y <= box.low.y) continue;
                bottom = box.high.y;
                moved = true;
            }
        }
        if (plate.own) return plate.scale > 0 ? (bottom - plate.at.y) / plate.scale : 0;
        taken.push_back({{left, bottom}, {right, bottom + size.y}});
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
