// The lenient reader, which stored entries and the backend's replies go through: it takes any text without a
// crash, and either gives a document, none, or a `FormatError`.

#include <cstdint>
#include <string_view>

#include "core/json/json.h"
#include "engine/system/error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const core::JSON document = core::JSON::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!document) return 0;
        const std::string printed = document->ToString();
        const core::JSON again = core::JSON::Parse(printed);
        if (again) again->ToString();
    } catch (const engine::FormatError&) {
    }
    return 0;
}
