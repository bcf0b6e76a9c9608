/*
 * Describes a log row's image and text references to the type system, and hands a request for
 * details to the console, passing the row itself.
 */
#include "devtools/console/log_template.h"

#include "devtools/console/log_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace devtools {

void LogTemplate::Describe(Type<LogTemplate>& type) {
    type.Name("Tarvex.InGame.Editor.LogTemplate")
        .Field("background", &LogTemplate::background)
        .Field("type", &LogTemplate::type)
        .Field("description", &LogTemplate::description)
        .Field("index", &LogTemplate::index)
        .Method("ShowDetails", &LogTemplate::ShowDetails);
}

void LogTemplate::ShowDetails() {
    // Without a console instance the call does nothing.
    if (const Ref<LogSystem> console = LogSystem::GetInstance()) console->ShowLogDetails(*this);
}

}  // namespace devtools
