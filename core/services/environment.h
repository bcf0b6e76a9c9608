#pragma once

#include "core/layer.h"

namespace core {

/// Which backend the game talks to. Also known as `WorkspaceSettings::ENVIRONMENT`.
enum class ENVIRONMENT { PRODUCTION, LOCAL };

void Describe(EnumType<ENVIRONMENT>& type);

}  // namespace core
