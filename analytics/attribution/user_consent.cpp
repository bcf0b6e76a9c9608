/*
 * Gives each consent value its text name. The kept answer is a number, so renaming a value here
 * does not affect it.
 */
#include "analytics/attribution/user_consent.h"

#include "engine/types/value_type.h"

namespace analytics {

void Describe(EnumType<USER_CONSENT>& type) {
    using enum USER_CONSENT;
    type.Name("Tarvex.Services.IDFA.USER_CONSENT")
        .Value("NotSubmitted", NotSubmitted)
        .Value("NotDetermined", NotDetermined)
        .Value("Restricted", Restricted)
        .Value("Denied", Denied)
        .Value("Authorized", Authorized);
}

}  // namespace analytics
