#include "core/toolkit/template_string.h"

#include <fstream>
#include <regex>

#include "core/toolkit/text.h"
#include "engine/content/content.h"

namespace core {
namespace {

/// A plain placeholder has no groups, so "$5" is a price here and stays.
std::string ExpandReferences(std::string_view value, std::string_view placeholder) {
    std::string expanded;
    while (!value.empty()) {
        if (value.starts_with("$&") || value.starts_with("$0")) {
            expanded += placeholder;
            value.remove_prefix(2);
        } else {
            expanded += value.front();
            value.remove_prefix(value.starts_with("$$") ? 2 : 1);
        }
    }
    return expanded;
}

}  // namespace

std::string TemplateString::replace(std::string input, const Replacements& replacements,
                                    const PatternOfKey& templatePredica) {
    for (const auto& [key, value] : replacements) {
        if (templatePredica) {
            input = std::regex_replace(input, std::regex(templatePredica(key)), value);
        } else {
            const std::string placeholder = "{{" + key + "}}";
            input = ReplaceAll(input, placeholder, ExpandReferences(value, placeholder));
        }
    }
    return input;
}

std::string TemplateFile::replace(std::string_view inputFile, const std::filesystem::path& outputFile,
                                  const TemplateString::Replacements& replacements,
                                  const TemplateString::PatternOfKey& templatePredica) {
    std::string result = TemplateString::replace(Content::ReadFile(inputFile), replacements, templatePredica);
    std::ofstream file(outputFile, std::ios::binary);
    if (!(file << result << std::flush)) throw Error("Cannot write " + outputFile.string());
    return result;
}

}  // namespace core
