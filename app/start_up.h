#pragma once

namespace app {

/// What must happen once the engine runs and its types are registered, before the first scene loads.
void RunStartUpHooks();

}  // namespace app
