/*
 * Lists the active marks in order of activation and tells which of them can be seen, using a group
 * found once per activation.
 */
#include "gameplay/widgets/keep_clear.h"

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"

namespace gameplay {
namespace {

struct Marked {
    std::vector<Ref<KeepClear>> all;
};

}  // namespace

void KeepClear::Describe(Type<KeepClear>& type) { type.Name("TarvexHealth.UI.KeepClear"); }

const std::vector<Ref<KeepClear>>& KeepClear::All() { return Engine::Slot<Marked>().all; }

bool KeepClear::Shown() const {
    if (!IsActiveAndEnabled() || GetTransform().LocalScale().x <= 0) return false;
    // Only the nearest group counts here; those further up are not multiplied in.
    return !_group || _group->Alpha() > 0.05f;
}

void KeepClear::OnActivated() {
    // The nearest group fades it, whether its own or its panel's.
    _group = {};
    // The loop stops once a group is held, so one left from an earlier activation would be kept if
    // it were not cleared first.
    for (Transform* node = &GetTransform(); node && !_group; node = node->Parent().Get())
        _group = node->GetComponent<CanvasGroup>();
    Engine::Slot<Marked>().all.push_back(this);
}

void KeepClear::OnDeactivated() { std::erase(Engine::Slot<Marked>().all, Ref<KeepClear>(this)); }

}  // namespace gameplay
