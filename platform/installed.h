#pragma once

#include <memory>
#include <string_view>

#include "engine/engine.h"
#include "engine/system/error.h"
#include "platform/layer.h"

namespace platform {

/// The implementation of a phone's interface that the game talks to: the desktop stand-in until another is installed.
/// One per engine, so a test's fake goes with its engine.
template <class Interface, class StandIn>
class Installed {
public:
    static Interface& Current() { return *Engine::Slot<Installed>()._current; }

    /// `parameter` names the implementation in the error that an empty one raises.
    static void Install(std::shared_ptr<Interface> implementation, std::string_view parameter) {
        if (!implementation) throw ArgumentNullError(std::string(parameter));
        Engine::Slot<Installed>()._current = std::move(implementation);
    }

private:
    std::shared_ptr<Interface> _current = std::make_shared<StandIn>();
};

}  // namespace platform
