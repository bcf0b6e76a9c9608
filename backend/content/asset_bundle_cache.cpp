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

/// Through a file beside it, so that a half-written bundle is never taken for one.
void WriteFile(const std::filesystem::path& path, const AssetBundle::Bytes& bytes) {
    std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path partial = path.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw Error("The bundle cannot be written to the cache.");
    }
    std::filesystem::rename(partial, path);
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
    return Http::Send(WebRequest::GetOf(url))
        .Then([holder, path](const HttpResponse& response) {
            if (response.IsNetworkError() || response.IsHttpError()) throw Error(response.error);
            return Promise<bool>(ThreadPool::Run([holder, path, body = response.body] {
                const AssetBundle::Bytes bytes(body.begin(), body.end());
                *holder = std::make_shared<AssetBundle>(AssetBundle::Parse(bytes));
                WriteFile(path, bytes);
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
