#include "gameplay/layer.h"

namespace gameplay {

void RegisterGameplayTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace gameplay
