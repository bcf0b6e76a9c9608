#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "backend/content/asset_bundle.h"
#include "engine/async/promise.h"

namespace backend {

/// Downloaded bundles on disk, by bundle name and version, under the data folder's "bundles". A folder's and a file's
/// name are digests and numbers, so no address can make it reach outside. Main thread only.
class AssetBundleCache {
public:
    static std::filesystem::path Folder();
    /// The last part of the address's path, without its query.
    static std::string BundleName(const std::string& url);
    static std::filesystem::path PathOf(const std::string& bundleName, std::int32_t version);

    /// From the disk when that version is there, else downloaded, checked and kept. Rejects with the error text.
    static Promise<std::shared_ptr<AssetBundle>> LoadFromCacheOrDownload(std::string url, std::int32_t version);
    /// Every version of that bundle.
    static void ClearAllCachedVersions(const std::string& bundleName);
};

}  // namespace backend
