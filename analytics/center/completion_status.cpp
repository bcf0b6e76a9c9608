/*
 * Registers COMPLETION_STATUS and the names of its values with the type system.
 */
#include "analytics/center/completion_status.h"

#include "engine/types/value_type.h"

namespace analytics {

void Describe(EnumType<COMPLETION_STATUS>& type) {
    type.Name("Tarvex.Services.ExternalServices.Analytics.COMPLETION_STATUS")
        .Value("FAIL", COMPLETION_STATUS::FAIL)
        .Value("COMPLETE", COMPLETION_STATUS::COMPLETE);
}

}  // namespace analytics
