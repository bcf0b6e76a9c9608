#include "game/layer.h"

namespace game {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace game
