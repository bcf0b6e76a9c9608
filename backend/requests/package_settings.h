#pragma once

#include <string>

namespace backend {

/// The base of a package's settings: names the engine's build flag that goes with it.
class PackageSettings {
public:
    virtual ~PackageSettings() = default;
    virtual std::string GetLudexFlagName() const = 0;
};

}  // namespace backend
