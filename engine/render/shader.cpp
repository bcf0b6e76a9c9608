/*
 * Reads the source text once on loading; without a file it stays empty, and IsSupported answers
 * false.
 */
#include "engine/render/shader.h"

#include "engine/content/content.h"

namespace engine {

void Shader::Describe(Type<Shader>& type) {
    type.Name("Shader").Field("file", &Shader::file).Field("properties", &Shader::properties);
}

void Shader::OnLoaded() {
    if (!file.empty()) _source = Content::ReadFile(file);
}

}  // namespace engine
