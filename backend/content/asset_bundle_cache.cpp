#include "backend/content/asset_bundle_cache.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "backend/requests/web_request.h"
#include "engine/async/thread_pool.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/system/data_folder.h"
#include "engine/system/log.h"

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

void Report(const std::string& notice) { Log::Warning(notice); }

/// Nothing there, or a file of the cache's own: what else is in the way is set aside.
bool IsKept(const std::filesystem::path& path) {
    if (const std::optional<std::string> why = NotAPlainFile(path)) SetAside(path, *why, Report);
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

AssetBundle::Bytes ReadFile(const std::filesystem::path& path) {
    const FileDescriptor file = OpenKeptFile(path, O_RDONLY, Report);
    if (!file) throw Error("The cached bundle cannot be read.");
    AssetBundle::Bytes bytes;
    for (std::size_t size = 0;;) {
        bytes.resize(size + (1 << 16));
        const ssize_t got = read(file.Get(), bytes.data() + size, bytes.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            if (got < 0) throw Error("The cached bundle cannot be read.");
            bytes.resize(size);
            return bytes;
        }
        size += static_cast<std::size_t>(got);
    }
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
    if (IsKept(path)) {
        return Promise<bool>(ThreadPool::Run([holder, path] {
                   *holder = std::make_shared<AssetBundle>(AssetBundle::Parse(ReadFile(path)));
                   return true;
               }))
            .Then(handOver);
    }
    // The bundle goes to the disk as it arrives, and is read from there, so that a large one is never held twice. The
    // folders are the cache's own, and the file is made afresh without following a link.
    const std::filesystem::path partial = path.string() + ".part";
    try {
        MakeKeptFolder(Folder(), Report);
        MakeKeptFolder(path.parent_path(), Report);
        IsKept(partial);
    } catch (const std::exception& error) {
        return Promise<BundlePtr>::Rejected(Error(error.what()));
    }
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
                IsKept(path);
                std::filesystem::rename(partial, path);
                return true;
            }));
        })
        .Then(handOver);
}

void AssetBundleCache::ClearAllCachedVersions(const std::string& bundleName) {
    // Through a link in place of the cache's folder, this would empty someone else's.
    if (const std::optional<std::string> why = NotAPlainFolder(Folder())) SetAside(Folder(), *why, Report);
    std::error_code ignored;
    std::filesystem::remove_all(Folder() / HexDigest(bundleName), ignored);
}

}  // namespace backend
