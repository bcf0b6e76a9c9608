#pragma once

#include <string>

#include "engine/content/data_asset.h"
#include "engine/render/property_block.h"

namespace engine {

/// A GLSL file and the defaults of its properties. docs/art.md says what the file may define.
class Shader : public DataAsset {
public:
    static void Describe(Type<Shader>& type);

    const std::string& Source() const { return _source; }
    /// False without a source, and once the device has refused to compile it.
    bool IsSupported() const { return !_source.empty() && !_refused; }
    void MarkRefused() { _refused = true; }

    PropertyBlock properties;

protected:
    void OnLoaded() override;

private:
    std::string file;

    std::string _source;
    bool _refused = false;
};

}  // namespace engine
