/*
 * Gives the type description of `DataAsset` its name, nothing more.
 */
#include "engine/content/data_asset.h"

namespace engine {

void DataAsset::Describe(Type<DataAsset>& type) { type.Name("DataAsset"); }

}  // namespace engine
