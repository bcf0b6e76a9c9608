#include "gameplay/widgets/readable_size.h"

#include <algorithm>

#include "engine/scene/transform.h"
#include "engine/system/screen.h"

namespace gameplay {

void ReadableSize::Describe(Type<ReadableSize>& type) {
    // Early, so that whatever makes room for the label measures it at its new size.
    type.Name("TarvexHealth.UI.ReadableSize").ExecutionOrder(-100);
}

float ReadableSize::Factor() { return std::max(1.0f, SHORTEST_SCREEN / std::max(Screen::Size().y, 1.0f)); }

void ReadableSize::OnStarted() { _restScale = GetTransform().LocalScale(); }

void ReadableSize::LateUpdate() {
    const Vec3 scale = _restScale * Factor();
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

}  // namespace gameplay
