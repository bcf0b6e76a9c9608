/*
 * Holds the fitter role of its rectangle while active, and marks the layout dirty on both changes,
 * so that the size is worked out with or without it.
 */
#include "engine/ui/content_size_fitter.h"

namespace engine {

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
    type.Name("ContentSizeFitter")
        .Field("fitWidth", &ContentSizeFitter::fitWidth)
        .Field("fitHeight", &ContentSizeFitter::fitHeight)
        .Field("maxSize", &ContentSizeFitter::maxSize);
}

void ContentSizeFitter::OnActivated() {
    GetRectTransform().GetRoles().fitter = this;
    MarkDirty();
}

void ContentSizeFitter::OnDeactivated() {
    GetRectTransform().GetRoles().fitter = nullptr;
    MarkDirty();
}

}  // namespace engine
