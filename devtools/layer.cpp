#include "devtools/layer.h"

namespace devtools {

void RegisterDevtoolsTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace devtools
