// The strict reader, which content and the engine's own files go through: any text is either a document or a
// `FormatError`, and what it prints it reads back as the same document.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/system/error.h"
#include "engine/types/json_value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using engine::JsonValue;
    JsonValue document;
    try {
        document = JsonValue::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const engine::FormatError&) {
        return 0;
    }
    const std::string printed = document.Dump();
    // Invalid UTF-8 prints as the replacement mark, so only the second print must equal the first.
    if (JsonValue::Parse(printed).Dump() != printed) std::abort();
    return 0;
}
