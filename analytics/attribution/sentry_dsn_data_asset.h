#pragma once

#include "analytics/layer.h"
#include "engine/content/data_asset.h"

namespace analytics {

/// The crash reporter's data source name, for whoever sets the reporter up. Nothing in the game reads it.
class SentryDSNDataAsset : public DataAsset {
public:
    static void Describe(Type<SentryDSNDataAsset>& type) {
        type.Name("Tarvex.Services.Sentry.SentryDSNDataAsset").Field("DSN", &SentryDSNDataAsset::DSN);
    }

    std::string DSN;
};

}  // namespace analytics
