#include "core/json/json_record.h"

#include "engine/system/error.h"

namespace core {

std::string JSONBasedClass::GetPageIndex(std::string_view) const {
    throw InvalidOperationError("The method or operation is not implemented.");
}

void JSONBasedClass::WriteToStringBuilder(std::string& out, int indent, int step, JSON_TEXTMODE mode) const {
    ToJSON()->WriteToStringBuilder(out, indent, step, mode);
}

}  // namespace core
