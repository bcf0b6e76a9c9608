#pragma once

#include <string>

#include "engine/types/type.h"

namespace engine {

/// Shared data from a content file: tuning, a channel, a mesh. The content library loads it once and owns it.
/// Override `OnLoaded` to check it or to build what follows from its fields.
class DataAsset : public Object {
public:
    static void Describe(Type<DataAsset>& type);

    /// The last step of its path.
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// Its content path; for one made in code, its name.
    std::string Path() const override { return _path.empty() ? _name : _path; }

private:
    friend class ContentLoader;

    std::string _name;
    std::string _path;
};

}  // namespace engine
