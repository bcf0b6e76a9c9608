#pragma once

#include "analytics/center/event_parameters.h"

namespace analytics {

/// One recorded event of the own analytics, as it is published.
struct EventTuple {
    std::string name;
    float value = 0;
    EventParameters parameters;
};

}  // namespace analytics
