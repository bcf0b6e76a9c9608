/*
 * Resolves media addresses to sprites, JSON documents and asset bundles. An address is split into
 * an id and a query, and the id names the record in the built-in store. GetSprite answers from
 * that store alone, DownloadInPool fetches images over HTTP through a queue, and GetJSONFile tries
 * memory, then the store, then the network. Loaded bundles and their version ids share one state
 * held by the engine, and Init should run before CacheAssetBundle, because it replaces the version
 * map with the stored one.
 */
#include "backend/content/media.h"

#include <openssl/evp.h>

#include <deque>
#include <functional>
#include <map>

#include "backend/content/asset_bundle_cache.h"
#include "backend/requests/api_response.h"
#include "backend/requests/web_request.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/base64.h"
#include "core/toolkit/dictionary.h"
#include "core/toolkit/vessor_static_data.h"
#include "engine/async/thread_pool.h"
#include "engine/net/http.h"
#include "engine/system/settings.h"

namespace backend {
namespace {

// The JSON documents are keyed by their full address, the bundles and their versions by asset key.
struct MediaState {
    std::map<std::string, JSONObjectPtr> jsonFiles;
    std::map<std::string, std::shared_ptr<AssetBundle>> assetBundles;
    Dictionary<std::string, std::string> assetBundleVersions;
    /// The head is running.
    std::deque<std::function<Promise<Ref<Sprite>>()>> downloadPool;
    bool initialized = false;
};

MediaState& State() { return Engine::Slot<MediaState>(); }

// The search goes on after the inserted text, so a replacement that contains the searched text
// cannot loop: "a" to "ab" turns "aa" into "abab". An empty search text would match everywhere
// without end, hence the early return.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

std::string WrongUrl(const std::string& url) { return "Wrong url : " + url; }

// The pair ("a/b", "c") gives "medias/a/b/c.json".
std::string JsonPath(const std::pair<std::string, std::string>& infos) {
    return std::string(Media::PATH_TO_CACHED_MEDIAS) + "/" + infos.first + "/" + infos.second + ".json";
}

}  // namespace

void CachedImage::Init(const JSONObjectPtr& json) {
    _suffix = json ? json["suffix"].ToText() : "";
    _image64 = json ? json["image64"].ToText() : "";
    // Dropped so that the next GetSprite decodes the new text instead of returning the old
    // picture.
    _sprite = nullptr;
}

JSONObjectPtr CachedImage::ToJSON() const {
    const JSONObjectPtr json = JSONObject::Create();
    json->Accumulate("suffix", _suffix);
    json->Accumulate("image64", GetBase64());
    return json;
}

bool CachedImage::SuffixEquals(const std::string& suffix) const {
    if (_suffix.empty()) return suffix.empty();
    return _suffix == suffix;
}

Ref<Sprite> CachedImage::GetSprite() {
    if (_sprite) return _sprite;
    const std::vector<std::uint8_t> bytes = core::FromBase64(_image64);
    // Checked before decoding, so that an oversized image is refused without the cost of unpacking
    // it.
    if (const std::optional<std::string> why = Pixmap::TooLarge(bytes)) throw FormatError("The cached image " + *why);
    std::optional<Pixmap> pixels = Pixmap::Decode(bytes);
    if (!pixels) throw FormatError("The cached image is damaged.");
    const Ref<Texture> texture = Texture::Create(std::move(*pixels));
    _sprite = Sprite::Create(
        texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, PIVOT);
    return _sprite;
}

// Encodes only when there is a sprite and no text yet; an image read from JSON gives back its text
// unchanged. Without a text, a sprite or a texture the result is empty. The member is mutable so
// that this const method can keep the encoded text.
std::string CachedImage::GetBase64() const {
    if (_image64.empty() && _sprite) {
        const Ref<Texture> texture = _sprite->GetTexture();
        if (texture) _image64 = core::ToBase64(texture->EncodePng());
    }
    return _image64;
}

// When the part after the scheme is "a/b.png?v=2", the id is "a/b" and the suffix "v=2".
std::optional<std::pair<std::string, std::string>> Media::GetSplittedURL(const std::optional<std::string>& url) {
    if (!url) return std::nullopt;
    const std::size_t scheme = url->find("://");
    if (scheme == std::string::npos) return std::nullopt;
    std::string rest = url->substr(scheme + 3);
    // Cuts at a second "://", such as one in a query that carries another address.
    rest = rest.substr(0, rest.find("://"));
    const std::size_t question = rest.find('?');
    // The query is cut off before the search for the dot, so that a dot in it is not taken for the
    // extension. Without a question mark the whole rest is the path.
    const std::string path = rest.substr(0, question);
    const std::string suffix = question == std::string::npos ? "" : rest.substr(question + 1);
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    return std::pair(path.substr(0, dot), suffix);
}

std::optional<std::pair<std::string, std::string>> Media::GetAssetBundleInfos(const std::string& url) {
    const auto split = GetSplittedURL(url);
    if (!split) return std::nullopt;
    const std::string& id = split->first;
    const std::size_t slash = id.rfind('/');
    if (slash == std::string::npos) return std::nullopt;
    // The id "a/b/c" gives ("a/b", "c").
    return std::pair(id.substr(0, slash), id.substr(slash + 1));
}

Promise<Ref<Sprite>> Media::GetSprite(const std::optional<std::string>& url, bool /*noStreamingAssetsCache*/,
                                      bool isEditorUsing, const std::string& etag) {
    using Result = Promise<Ref<Sprite>>;
    if (!url) return Result::Rejected(Error("Missing url"));
    std::string address = *url;
    const Settings::Backend& backend = Settings::Current().backend;
    // Both names must be set, since each can be the replacement for the other. This comes before
    // the split because the id, and so the record looked up, depends on which of the two the
    // address holds.
    if (!backend.mediaAlias.empty() && !backend.mediaBucketPath.empty()) {
        isEditorUsing ? Replace(address, backend.mediaAlias, backend.mediaBucketPath)
                      : Replace(address, backend.mediaBucketPath, backend.mediaAlias);
    }
    const auto split = GetSplittedURL(address);
    if (!split) return Result::Rejected(Error(WrongUrl(address)));
    Result result;
    // What is thrown inside, by the lookup or by the decoding of a damaged image, rejects the
    // promise instead of reaching the caller.
    result.SettleWith([&] {
        // A call with an ETag skips the built-in store and therefore ends in the error below.
        const std::shared_ptr<CachedImage> local = etag.empty() ? LoadLocalSprite(split->first) : nullptr;
        if (!local) throw Error("Not allowed to download distant image: " + address);
        return local->GetSprite();
    });
    return result;
}

Promise<Ref<Sprite>> Media::DownloadProfilePictureFacebook(const std::string& facebookId) {
    std::string host = Settings::Current().backend.graphHost;
    if (host.empty()) return Promise<Ref<Sprite>>::Rejected(Error("The settings give no backend.graphHost."));
    // GetSplittedURL refuses an address without "://", so a bare host gets a scheme first.
    if (host.find("://") == std::string::npos) host = "https://" + host;
    return GetSprite(host + "/" + facebookId + "/picture?type=large");
}

std::shared_ptr<CachedImage> Media::LoadLocalSprite(const std::string& spriteId) {
    const JSON json = VessorStaticData::Instance()->GetJSON(GetSpritePath(spriteId));
    return json && json->IsObject() ? std::make_shared<CachedImage>(json->AsObject()) : nullptr;
}

Ref<Sprite> Media::CacheImage(const std::string& url, const Ref<Sprite>& sprite, bool noAssetsCache) {
    if (!sprite) return nullptr;
    const auto split = GetSplittedURL(url);
    if (!split) throw ArgumentError(WrongUrl(url));
    const CachedImage image(split->second, sprite);
    // Stored under the path that LoadLocalSprite reads, with the pixels encoded as PNG by ToJSON.
    // With noAssetsCache the address is still checked, but nothing is written.
    if (!noAssetsCache) VessorStaticData::Instance()->Set(GetSpritePath(split->first), image.ToJSON()->ToString());
    return sprite;
}

void Media::RemoveImage(const std::string& url) {
    const auto split = GetSplittedURL(url);
    if (!split) throw ArgumentError(WrongUrl(url));
    VessorStaticData::Instance()->Remove(GetSpritePath(split->first));
}

Promise<Ref<Sprite>> Media::DownloadInPool(const std::string& url, const std::string& etag) {
    const Promise<Ref<Sprite>> pending;
    MediaState& state = State();
    // The queue holds functions, not running downloads, so no request goes out before its turn.
    // The captured promise shares its state with the one returned to the caller.
    state.downloadPool.push_back([url, etag, pending] {
        // An ETag that is no valid header fails this download alone.
        pending.SettleWith([&] { return DownloadSprite(url, etag); });
        return pending;
    });
    // A size of one means that nothing was running. Otherwise the download ahead starts this one
    // when it settles.
    if (state.downloadPool.size() == 1) StartNextDownload();
    return pending;
}

// The head is removed only once it has settled, so that the size shows whether the pool is busy.
// With A and B queued, A starts at size 1 and B waits at size 2; when A settles it is popped, and
// B starts.
void Media::StartNextDownload() {
    State().downloadPool.front()().WhenSettled([] {
        MediaState& state = State();
        state.downloadPool.pop_front();
        if (!state.downloadPool.empty()) StartNextDownload();
    });
}

Promise<Ref<Sprite>> Media::DownloadSprite(std::string url, std::string etag) {
    HttpRequest request = WebRequest::GetOf(url);
    request.longestReply = HttpRequest::MEDIA_REPLY_BYTES;
    // Asks the server to answer 304, without a body, if the image still has this tag.
    if (!etag.empty()) request.SetHeader("If-None-Match", etag);
    return Http::Send(std::move(request)).Then([url](const HttpResponse& response) -> Ref<Sprite> {
        if (response.IsNetworkError()) throw TarvexError(ERROR_STATUS::UNKNOWN_ERROR, response.error);
        // Must come before the decoding, as a 304 has no picture in it. The null sprite tells the
        // caller that its own copy is current.
        if (response.status == 304) return nullptr;
        const std::span<const std::uint8_t> body(reinterpret_cast<const std::uint8_t*>(response.body.data()),
                                                 response.body.size());
        if (const std::optional<std::string> why = Pixmap::TooLarge(body)) throw Error(url + " " + *why);
        std::optional<Pixmap> pixels = Pixmap::Decode(body);
        // Other statuses are not tested on their own: an error page fails to decode and ends here,
        // with its status in the message.
        if (!pixels) throw Error(fmt::format("No image found at {}, responseCode: {}", url, response.status));
        const Ref<Texture> texture = Texture::Create(std::move(*pixels));
        // The tag is kept as the texture's name without its outer quotes, so "abc" in quotes
        // becomes abc. A tag of nothing but quotes gives an empty name.
        if (std::string tag = response.Header("ETag").value_or(""); !tag.empty()) {
            const std::size_t first = tag.find_first_not_of('"');
            const std::size_t last = tag.find_last_not_of('"');
            texture->SetName(first == std::string::npos ? "" : tag.substr(first, last - first + 1));
        }
        // The pivot is (0, 0) here, unlike the (0.5, 0.5) of a CachedImage, so the two are placed
        // differently.
        return Sprite::Create(
            texture, {0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())}, Vec2(0));
    });
}

Promise<std::shared_ptr<AssetBundle>> Media::DownloadAssetBundle(const std::string& url, const std::string& assetId) {
    return AssetBundleCache::LoadFromCacheOrDownload(url, VersionOf(assetId));
}

// Depends on the id alone, so an id has the same version in every run. Digest bytes 01 02 03 04
// give 0x04030201, which is 67305985.
std::int32_t Media::VersionOf(const std::string& assetId) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(assetId.data(), assetId.size(), digest, &size, EVP_md5(), nullptr);
    // The fourth byte is widened to unsigned before the shift, because from 0x80 up it would not
    // fit a signed int. Such a byte makes the returned version negative.
    const std::uint32_t word =
        digest[0] | digest[1] << 8 | digest[2] << 16 | static_cast<std::uint32_t>(digest[3]) << 24;
    return static_cast<std::int32_t>(word);
}

void Media::CacheAssetBundle(const std::string& assetKey, const std::string& assetId,
                             std::shared_ptr<AssetBundle> assetBundle) {
    MediaState& state = State();
    state.assetBundles[assetKey] = std::move(assetBundle);
    state.assetBundleVersions[assetKey] = assetId;
    // Writes the whole version map again on each call. Only the ids are stored; the bundles
    // themselves stay in memory.
    DataCache::CacheJSONObject(ASSET_VERSIONS_CACHE_KEY,
                               DictionnaryExtensions::ConvertToJSON(state.assetBundleVersions), -1,
                               TIME_UNIT::Milliseconds);
}

void Media::RemoveAssetBundleVersionName(const std::string& assetKey) {
    MediaState& state = State();
    if (const auto found = state.assetBundles.find(assetKey); found != state.assetBundles.end()) {
        // A key can hold a null bundle, which has nothing to unload but is still erased.
        if (found->second) found->second->Unload(true);
        state.assetBundles.erase(found);
    }
    AssetBundleCache::ClearAllCachedVersions(assetKey);
}

// Null stands both for an unknown key and for one that was cached with a null bundle.
std::shared_ptr<AssetBundle> Media::GetAssetBundle(const std::string& assetKey) {
    const auto& bundles = State().assetBundles;
    const auto found = bundles.find(assetKey);
    return found == bundles.end() ? nullptr : found->second;
}

std::optional<std::string> Media::GetAssetBundleVersion(const std::string& assetKey) {
    const std::string* version = State().assetBundleVersions.Find(assetKey);
    return version ? std::optional(*version) : std::nullopt;
}

void Media::Init() {
    MediaState& state = State();
    // Sets the flag and tests its old value in one step. A second read would throw away versions
    // added since the first.
    if (std::exchange(state.initialized, true)) return;
    state.assetBundleVersions = {};
    if (const JSONObjectPtr stored = DataCache::GetJSONObject(ASSET_VERSIONS_CACHE_KEY)) {
        for (const auto& [key, id] : stored->Members()) state.assetBundleVersions[key] = id.ToText();
    }
}

Promise<JSONObjectPtr> Media::GetJSONFile(const std::string& url) {
    MediaState& state = State();
    if (const auto found = state.jsonFiles.find(url); found != state.jsonFiles.end()) {
        return Promise<JSONObjectPtr>::Resolved(found->second);
    }
    const auto infos = GetAssetBundleInfos(url);
    if (!infos) return Promise<JSONObjectPtr>::Rejected(Error(WrongUrl(url)));
    // The path leaves out the query, so addresses that differ only there share one stored record,
    // though each has its own entry in memory.
    const std::string path = JsonPath(*infos);
    if (const JSON builtIn = VessorStaticData::Instance()->GetJSON(path); builtIn && builtIn->IsObject()) {
        state.jsonFiles[url] = builtIn->AsObject();
        return Promise<JSONObjectPtr>::Resolved(builtIn->AsObject());
    }
    return DownloadJSONFileFromInternet(url).Then([path](const JSONObjectPtr& json) {
        // The download goes into the store and not into jsonFiles; a later call looks there and
        // then keeps the document in memory.
        VessorStaticData::Instance()->Set(path, json->ToString());
        return json;
    });
}

Promise<JSONObjectPtr> Media::DownloadJSONFileFromInternet(const std::string& url) {
    return Http::Send(WebRequest::GetOf(url)).Then([](const HttpResponse& response) {
        if (response.IsNetworkError() || response.IsHttpError()) throw Error(response.error);
        // A file at the limit takes longer than a frame to read.
        return Promise<JSONObjectPtr>(ThreadPool::Run([body = response.body] {
            // Works on its own copy of the body, since the response need not outlive the handler
            // that started this job.
            const JSON json = JSON::Parse(body);
            if (!json || !json->IsObject()) throw Error("Fail decode text to JSONObject format.");
            return json->AsObject();
        }));
    });
}

}  // namespace backend
