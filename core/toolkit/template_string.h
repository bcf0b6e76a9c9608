#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "core/toolkit/dictionary.h"

namespace core {

/// Fills the "{{key}}" placeholders of a text.
struct TemplateString {
    using Replacements = Dictionary<std::string, std::string>;
    /// Gives the regular expression that stands for a key.
    using PatternOfKey = std::function<std::string(const std::string& key)>;

    /// Replaces each "{{key}}", one key after another, so a value may hold the placeholder of a later key.
    /// In a value, '$' starts a reference to what was matched, and "$$" is a dollar sign.
    static std::string replace(std::string input, const Replacements& replacements,
                               const PatternOfKey& templatePredica = {});
};

/// Fills the placeholders of a file.
struct TemplateFile {
    /// The same for a content file, by its path with the extension. Writes the result, and gives it too.
    static std::string replace(std::string_view inputFile, const std::filesystem::path& outputFile,
                               const TemplateString::Replacements& replacements,
                               const TemplateString::PatternOfKey& templatePredica = {});
};

}  // namespace core
