#include "core/toolkit/ui_rotator.h"

#include "engine/scene/transform.h"
#include "engine/system/time.h"

namespace core {

void UIRotator::Describe(Type<UIRotator>& type) {
    type.Name("Tarvex.Tools.UI.UIRotator").Field("rotationSpeed", &UIRotator::rotationSpeed);
}

void UIRotator::Update() {
    GetTransform().SetEulerAngles(GetTransform().EulerAngles() + rotationSpeed * Time::Delta());
}

}  // namespace core
