/*
 * Gives PURCHASE_STATUS its registered type name and pairs each enumerator with its text; a new
 * enumerator needs its own entry here.
 */
#include "analytics/center/transaction.h"

#include "engine/types/value_type.h"

namespace analytics {

void Describe(EnumType<PURCHASE_STATUS>& type) {
    using enum PURCHASE_STATUS;
    type.Name("Tarvex.Services.ExternalServices.Analytics.PURCHASE_STATUS")
        .Value("START", START)
        .Value("CANCELLED", CANCELLED)
        .Value("FAILED", FAILED)
        .Value("SUCCEED", SUCCEED)
        .Value("IMPRESSION", IMPRESSION);
}

}  // namespace analytics
