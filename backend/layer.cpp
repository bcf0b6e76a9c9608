#include "backend/layer.h"

namespace backend {

void RegisterBackendTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace backend
