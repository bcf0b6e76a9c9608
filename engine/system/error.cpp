/*
 * Turns a held exception into text by rethrowing it, the portable way to reach its type.
 */
#include "engine/system/error.h"

namespace engine {

std::string MessageOf(const std::exception_ptr& error) {
    if (!error) return {};
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "Unknown exception";
    }
}

}  // namespace engine
