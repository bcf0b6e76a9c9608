#pragma once

#include "devtools/layer.h"
#include "engine/scene/component.h"

namespace devtools {

/// The editor's own switches: whether the open button can be seen, and the frame counter.
class UtilityFunctions : public Component {
public:
    static void Describe(Type<UtilityFunctions>& type);

    /// Only while the game plays.
    void Apply();

    Ref<SceneObject> console;
    Ref<SceneObject> fpsCounter;
    bool showConsole = false;
    bool showFPS = false;

protected:
    void OnCreated() override;
};

}  // namespace devtools
