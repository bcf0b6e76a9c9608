/*
 * Destroys its own scene object on activation unless TarvexerChecker accepts the user.
 */
#include "devtools/console/log_button.h"

#include "core/services/tarvexer_checker.h"

namespace devtools {

void LogButton::Describe(Type<LogButton>& type) { type.Name("Tarvex.InGame.Editor.LogButton"); }

void LogButton::OnActivated() {
    if (!core::TarvexerChecker::IsTarvexer()) Destroy(&GetSceneObject());
}

}  // namespace devtools
