/*
 * Enters an active group in its rectangle's roles, where painting and picking look for it, and
 * takes it out again on deactivation. On an object without a rectangle the group has no effect.
 */
#include "engine/ui/canvas_group.h"

namespace engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Name("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha, AtLeast{0, "a share lies between 0 and 1"},
               AtMost{1, "a share lies between 0 and 1"})
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::OnActivated() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->GetRoles().group = this;
}

void CanvasGroup::OnDeactivated() {
    if (RectTransform* rect = RectTransform::From(GetTransform())) rect->GetRoles().group = nullptr;
}

}  // namespace engine
