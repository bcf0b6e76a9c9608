#pragma once

#include <optional>
#include <string>
#include <utility>

#include "backend/content/asset_bundle.h"
#include "core/json/json_record.h"
#include "engine/async/promise.h"
#include "engine/render/sprite.h"

namespace backend {

/// An image kept as Base64 text, with the query part of its address: {"suffix", "image64"}.
class CachedImage : public JSONBasedClass {
public:
    static constexpr Vec2 PIVOT{0.5f, 0.5f};

    CachedImage() = default;
    explicit CachedImage(const JSONObjectPtr& json) { CachedImage::Init(json); }
    CachedImage(std::string suffix, Ref<Sprite> sprite) : _suffix(std::move(suffix)), _sprite(std::move(sprite)) {}

    void Init(const JSONObjectPtr& json) override;
    /// Encodes the sprite as a PNG the first time.
    JSONObjectPtr ToJSON() const override;

    bool SuffixEquals(const std::string& suffix) const;
    /// Decoded once, and kept. Throws `FormatError` for text that is no picture.
    Ref<Sprite> GetSprite();
    std::string GetBase64() const;

private:
    std::string _suffix;
    mutable std::string _image64;
    Ref<Sprite> _sprite;
};

/// Media addresses turned into sprites, asset bundles and JSON documents, with the built-in store, memory and the
/// bundle cache in front of the network. Main thread only.
class Media {
public:
    static constexpr const char* ASSET_VERSIONS_CACHE_KEY = "ASSET_VERSIONS_CACHE_KEY";
    static constexpr const char* PATH_TO_CACHED_MEDIAS = "medias";

    /// (id, suffix): the id is the address after "://" without its extension, the suffix its query. None for an
    /// address without "://" or without an extension.
    static std::optional<std::pair<std::string, std::string>> GetSplittedURL(const std::optional<std::string>& url);
    /// (directory, name) of the id. None without a '/'.
    static std::optional<std::pair<std::string, std::string>> GetAssetBundleInfos(const std::string& url);
    static std::string GetSpritePath(const std::string& id) { return "medias/" + id + ".json"; }

    /// Built-in images only: any other is refused.
    static Promise<Ref<Sprite>> GetSprite(const std::optional<std::string>& url, bool noStreamingAssetsCache = false,
                                          bool isEditorUsing = false, const std::string& etag = {});
    static Promise<Ref<Sprite>> DownloadProfilePicture(const std::string& url) { return GetSprite(url); }
    static Promise<Ref<Sprite>> DownloadProfilePictureFacebook(const std::string& facebookId);
    static std::shared_ptr<CachedImage> LoadLocalSprite(const std::string& spriteId);
    /// Throws `ArgumentError` for an address without an id.
    static Ref<Sprite> CacheImage(const std::string& url, const Ref<Sprite>& sprite, bool noAssetsCache = false);
    static void RemoveImage(const std::string& url);

    /// One download at a time, in call order, whatever became of the one before. None when the image is unchanged
    /// since that ETag.
    static Promise<Ref<Sprite>> DownloadInPool(const std::string& url, const std::string& etag = {});

    static Promise<std::shared_ptr<AssetBundle>> DownloadAssetBundle(const std::string& url,
                                                                     const std::string& assetId);
    /// The first four bytes of the id's MD5, little-endian.
    static std::int32_t VersionOf(const std::string& assetId);
    static void CacheAssetBundle(const std::string& assetKey, const std::string& assetId,
                                 std::shared_ptr<AssetBundle> assetBundle);
    static void RemoveAssetBundleVersionName(const std::string& assetKey);
    static std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& assetKey);
    static std::optional<std::string> GetAssetBundleVersion(const std::string& assetKey);
    /// Reads the stored versions, once.
    static void Init();

    static Promise<JSONObjectPtr> GetJSONFile(const std::string& url);
    static Promise<JSONObjectPtr> DownloadJSONFileFromInternet(const std::string& url);

private:
    static Promise<Ref<Sprite>> DownloadSprite(std::string url, std::string etag);
    static void StartNextDownload();
};

}  // namespace backend
