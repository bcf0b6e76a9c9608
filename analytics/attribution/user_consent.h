#pragma once

#include "analytics/layer.h"

namespace analytics {

/// The user's answer to the advertising-tracking question. The names are what analytics receives.
enum class USER_CONSENT { NotSubmitted = -1, NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
void Describe(EnumType<USER_CONSENT>& type);

}  // namespace analytics
