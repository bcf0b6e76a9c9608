#include "core/layer.h"

namespace core {

void RegisterCoreTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace core
