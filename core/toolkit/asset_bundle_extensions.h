#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/layer.h"
#include "engine/async/task.h"

namespace core {

/// A downloaded set of named assets.
class IAssetBundle {
public:
    virtual ~IAssetBundle() = default;

    virtual bool Contains(std::string_view name) const = 0;
    /// Unset when there is no such asset.
    virtual Ref<Object> LoadAsset(std::string_view name) = 0;
};

/// Both tell whether the bundle holds the name, and leave their last argument empty if it does not.
struct AssetBundleExtensions {
    /// An asset of another type also leaves it empty.
    template <class T>
    static bool TryGetObject(IAssetBundle& bundle, std::string_view name, Ref<T>& asset) {
        const bool contained = bundle.Contains(name);
        asset = contained ? bundle.LoadAsset(name).As<T>() : nullptr;
        return contained;
    }

    /// The request loads the asset in the next frame.
    static bool TryGetObjectAsync(const std::shared_ptr<IAssetBundle>& bundle, const std::string& name,
                                  std::optional<Task<Ref<Object>>>& request) {
        request.reset();
        if (bundle->Contains(name)) request = Delay(0).Then([bundle, name] { return bundle->LoadAsset(name); });
        return request.has_value();
    }
};

}  // namespace core
