#include "core/services/services_init_order.h"

namespace core {

void ServicesInitOrder::Describe(Type<ServicesInitOrder>& type) {
    type.Name("Tarvex.ServicesManager.ServicesInitOrder")
        .Field("registeredServices", &ServicesInitOrder::registeredServices)
        .Field("servicesAssemblyNames", &ServicesInitOrder::servicesAssemblyNames);
}

}  // namespace core
