#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/vector.h"

namespace engine {

/// The running engine's window: it feeds `Input` and `Screen`, follows focus, asks to quit when it is closed, serves
/// the clipboard and haptics, and shows each frame. Make it after the engine, and let it go first.
class Window {
public:
    static constexpr glm::ivec2 DEFAULT_SIZE{540, 960};

    /// Without a size it takes the default, or as much of that as the desktop has room for. Throws `DisplayError`.
    Window(const std::string& title, std::optional<glm::ivec2> size);
    ~Window();

private:
    class Driver;
    std::unique_ptr<Driver> _driver;
};

}  // namespace engine
