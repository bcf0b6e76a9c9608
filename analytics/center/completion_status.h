/*
 * Declares the two outcomes with which the end of a game is reported.
 */
#pragma once

#include "analytics/layer.h"

namespace analytics {

enum class COMPLETION_STATUS { FAIL, COMPLETE };
void Describe(EnumType<COMPLETION_STATUS>& type);

}  // namespace analytics
