/*
 * Calls four hooks in a fixed order before the main scene loads, and one after it. StartGame sets
 * the testers' answer first, so TarvexerChecker::OnStartUp runs with it in place.
 */
#include "app/start_up.h"

#include "backend/backoffice/backend_connection.h"
#include "backend/backoffice/online_logger.h"
#include "core/services/tarvexer_checker.h"
#include "core/storage/data_cache.h"
#include "devtools/editor/in_game_editor.h"

namespace app {

void RunStartUpHooks() {
    core::DataCache::OnStartUp();
    core::TarvexerChecker::OnStartUp();
    backend::BackendConnection::Install();
    backend::OnlineLogger::InstantiateOnGameStart();
}

void RunSceneStartHooks() {
    // Builds nothing unless this is the testers' program.
    devtools::InGameEditor::OnGameStartStatic();
}

}  // namespace app
