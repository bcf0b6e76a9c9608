#pragma once

namespace app {

/// What must happen once the engine runs and its types are registered, before the first scene loads.
void RunStartUpHooks();

/// What must happen once the first scene has loaded.
void RunSceneStartHooks();

}  // namespace app
