#pragma once

#include <string>
#include <vector>

#include "core/layer.h"
#include "engine/content/data_asset.h"

namespace core {

/// An order of services kept for tools. The manager goes by its settings alone.
class ServicesInitOrder : public DataAsset {
public:
    static void Describe(Type<ServicesInitOrder>& type);

    std::vector<std::string> registeredServices;
    std::vector<std::string> servicesAssemblyNames;
};

}  // namespace core
