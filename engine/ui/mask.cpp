/*
 * Enters the mask in its rectangle's roles on activation and clears the role on deactivation.
 */
#include "engine/ui/mask.h"

namespace engine {

void Mask::Describe(Type<Mask>& type) { type.Name("Mask").Field("padding", &Mask::padding); }

void Mask::OnActivated() { GetRectTransform().GetRoles().mask = this; }

void Mask::OnDeactivated() { GetRectTransform().GetRoles().mask = nullptr; }

}  // namespace engine
