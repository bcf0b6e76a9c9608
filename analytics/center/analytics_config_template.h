#pragma once

#include <vector>

#include "analytics/layer.h"
#include "engine/content/data_asset.h"

namespace analytics {

/// The names by which calls pick a provider.
struct ProvidersNaming {
    static constexpr std::string_view AMPLITUDE = "Amplitude";
    static constexpr std::string_view G_TARVALYTICS = "GoogleTarvalytics";
    static constexpr std::string_view LUDEXEDITOR = "LudexEditorProvider";
};

/// The registered concrete types of our libraries, whose names begin with "Tarvex", that are a `base`. In order of
/// registration.
std::vector<const TypeInfo*> LibraryTypesOf(const TypeInfo& base);

/// The settings of one provider, and which calls it gets. A subclass is found once it is registered under a name that
/// begins with "Tarvex" and with `.Base<AnalyticsConfigTemplate>()`.
class AnalyticsConfigTemplate : public DataAsset {
public:
    static void Describe(Type<AnalyticsConfigTemplate>& type);

    const std::string& Name() const override { return name; }

    /// The provider's. A subclass sets it in its constructor.
    std::string name;
    /// Where tools keep the service's own settings.
    std::string linkToMenu;
    /// It gets gameplay events, and user properties by default.
    bool useForGamePlay = false;
    /// It gets user-acquisition events.
    bool useForUA = false;

protected:
    AnalyticsConfigTemplate() = default;
};

}  // namespace analytics
