#pragma once

#include "engine/scene/component.h"

namespace engine {

/// What few components need, kept aside so that the rest stay small.
struct Component::Attachments {
    std::vector<RoutineHandle> routines;
    std::vector<std::function<void()>> cleanUps;
};

}  // namespace engine
