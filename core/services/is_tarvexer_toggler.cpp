#include "core/services/is_tarvexer_toggler.h"

namespace core {

void IsTarvexerToggler::Describe(Type<IsTarvexerToggler>& type) {
    type.Name("Tarvex.Services.ExternalServices.TarvexerChecker.IsTarvexerToggler");
}

}  // namespace core
