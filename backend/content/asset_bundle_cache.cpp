#include "backend/content/asset_bundle_cache.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include "backend/requests/web_request.h"
#include "engine/async/thread_pool.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace backend {
namespace {

std::string HexDigest(std::string_view text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha256(), nullptr);
    std::string hex;
    for (unsigned int i = 0; i < size; ++i) hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

AssetBundle::Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Error("The cached bundle cannot be read.");
    return AssetBundle::Bytes(std::istreambuf_iterator<char>(in), {});
}

/// With its folder, when nothing else is in it.
void Discard(const std::filesystem::path& partial) {
    std::error_code ignored;
    std::filesystem::remove(partial, ignored);
    std::filesystem::remove(partial.parent_path(), ignored);
}

}  // namespace

std::filesystem::path AssetBundleCache::Folder() { return Engine::Current().Options().dataDir / "bundles"; }

std::string AssetBundleCache::BundleName(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    return path.substr(path.rfind('/') + 1);
}

std::filesystem::path AssetBundleCache::PathOf(const std::string& bundleName, std::int32_t version) {
    return Folder() / HexDigest(bundleName) / (std::to_string(version) + ".bundle");
}

Promise<std::shared_ptr<AssetBundle>> AssetBundleCache::LoadFromCacheOrDownload(std::string url, std::int32_t version) {
    using BundlePtr = std::shared_ptr<AssetBundle>;
    const std::filesystem::path path = PathOf(BundleName(url), version);
    // The pool gives a flag, and the bundle comes through the holder.
    const auto holder = std::make_shared<BundlePtr>();
    const auto handOver = [holder] { return *holder; };
    if (std::filesystem::exists(path)) {
        return Promise<bool>(ThreadPool::Run([holder, path] {
                   *holder = std::make_shared<AssetBundle>(AssetBundle::Parse(ReadFile(path)));
                   return true;
               }))
            .Then(handOver);
    }
    // The bundle goes to the disk as it arrives, and is read from there, so that a large one is never held twice.
    std::error_code unmade;  // then the download fails for want of its file
    std::filesystem::create_directories(path.parent_path(), unmade);
    const std::filesystem::path partial = path.string() + ".part";
    HttpRequest request = WebRequest::GetOf(url);
    request.longestReply = HttpRequest::DOWNLOAD_REPLY_BYTES;
    request.bodyFile = partial;
    return Http::Send(std::move(request))
        .Then([holder, path, partial](const HttpResponse& response) {
            if (response.IsNetworkError() || response.IsHttpError()) {
                Discard(partial);
                throw Error(response.error);
            }
            return Promise<bool>(ThreadPool::Run([holder, path, partial] {
                try {
                    *holder = std::make_shared<AssetBundle>(AssetBundle::Parse(ReadFile(partial)));
                } catch (const std::exception&) {
                    Discard(partial);
                    throw;
                }
                // Only a bundle that reads is taken into the cache.
                std::filesystem::rename(partial, path);
                return true;
            }));
        })
        .Then(handOver);
}

void AssetBundleCache::ClearAllCachedVersions(const std::string& bundleName) {
    std::error_code ignored;
    std::filesystem::remove_all(Folder() / HexDigest(bundleName), ignored);
}

}  // namespace backend
