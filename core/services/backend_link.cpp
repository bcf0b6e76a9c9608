#include "core/services/backend_link.h"

#include "engine/engine.h"

namespace core {

void BackendLink::Connect(std::shared_ptr<BackendLink> link) {
    Engine::Slot<std::shared_ptr<BackendLink>>() = std::move(link);
}

BackendLink* BackendLink::Current() { return Engine::Slot<std::shared_ptr<BackendLink>>().get(); }

}  // namespace core
