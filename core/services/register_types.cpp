#include "core/services/register_types.h"

#include "core/services/application_controller.h"
#include "core/services/dependency.h"
#include "core/services/is_tarvexer_toggler.h"
#include "core/services/services_init_order.h"
#include "core/services/services_manager.h"
#include "core/services/symbols_manager.h"
#include "core/services/tarvexer_checker.h"
#include "core/services/workspace_settings.h"
#include "engine/types/type_registry.h"

namespace core {

void RegisterServicesTypes(TypeRegistry& types) {
    types.Add<ServicesManager, ServicesManagerSettings, ServicesInitOrder, DIBehavior>();
    types.Add<IsTarvexerDataAsset, IsTarvexerToggler, WorkspaceSettings, SymbolsManager, ApplicationSettings>();
}

}  // namespace core
