/*
 * Enters an image or text as the one graphic of its rectangle while active, and marks the layout
 * dirty when that changes. Without a RectTransform it does nothing.
 */
#include "engine/ui/graphic.h"

#include "engine/ui/layout.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Name("Graphic")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Property("alpha", &Graphic::Alpha, &Graphic::SetAlpha);
}

void Graphic::OnActivated() {
    RectTransform* rect = RectTransform::From(GetTransform());
    if (!rect) return;
    if (rect->GetRoles().graphic) throw InvalidOperationError("An object can show only one image or text");
    rect->GetRoles().graphic = this;
    Layout::MarkDirty(*rect);
}

void Graphic::OnDeactivated() {
    RectTransform* rect = RectTransform::From(GetTransform());
    // A graphic refused on activation never held the role, so it must not clear the holder's.
    if (!rect || rect->GetRoles().graphic != this) return;
    rect->GetRoles().graphic = nullptr;
    Layout::MarkDirty(*rect);
}

void Graphic::MarkLayoutDirty() const {
    RectTransform* rect = RectTransform::From(GetTransform());
    // Inactive ones can skip this, since activation marks the layout anyway.
    if (rect && IsActiveAndEnabled()) Layout::MarkDirty(*rect);
}

}  // namespace engine
