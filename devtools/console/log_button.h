#pragma once

#include "devtools/layer.h"
#include "engine/scene/component.h"

namespace devtools {

/// Put on the console's controls: for anyone but a tester it removes its object.
class LogButton : public Component {
public:
    static void Describe(Type<LogButton>& type);

protected:
    void OnActivated() override;
};

}  // namespace devtools
