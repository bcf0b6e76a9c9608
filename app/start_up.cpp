#include "app/start_up.h"

#include "core/services/tarvexer_checker.h"
#include "core/storage/data_cache.h"

namespace app {

void RunStartUpHooks() {
    core::DataCache::OnStartUp();
    core::TarvexerChecker::OnStartUp();
}

}  // namespace app
