#include "backend/content/asset_bundle.h"

#include <openssl/evp.h>

#include <fstream>
#include <iterator>

#include "backend/requests/web_request.h"
#include "engine/async/thread_pool.h"
#include "engine/content/content.h"
#include "engine/engine.h"
#include "engine/net/http.h"

namespace backend {
namespace {

constexpr std::string_view MAGIC = "THBUNDLE 1\n";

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

AssetBundle AssetBundle::Parse(std::span<const std::uint8_t> bytes) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!text.starts_with(MAGIC)) throw FormatError("This is not an asset bundle.");
    AssetBundle bundle;
    std::size_t at = MAGIC.size();
    while (at < text.size()) {
        const std::size_t nameEnd = text.find('\n', at);
        const std::size_t lengthEnd = nameEnd == std::string_view::npos ? nameEnd : text.find('\n', nameEnd + 1);
        if (lengthEnd == std::string_view::npos) throw FormatError("The asset bundle is cut short.");
        const std::string name(text.substr(at, nameEnd - at));
        const std::string_view digits = text.substr(nameEnd + 1, lengthEnd - nameEnd - 1);
        if (name.empty() || digits.empty() || digits.size() > 12 ||
            digits.find_first_not_of("0123456789") != std::string_view::npos) {
            throw FormatError("The asset bundle has a damaged entry.");
        }
        const std::size_t length = std::stoull(std::string(digits));
        at = lengthEnd + 1;
        if (length > text.size() - at) throw FormatError("The asset bundle is cut short.");
        if (!bundle._pieces.emplace(name, Bytes(bytes.begin() + at, bytes.begin() + at + length)).second) {
            throw FormatError("The asset bundle names a piece twice.");
        }
        at += length;
    }
    return bundle;
}

AssetBundle::Bytes AssetBundle::Encode(const std::map<std::string, Bytes>& pieces) {
    Bytes out(MAGIC.begin(), MAGIC.end());
    for (const auto& [name, bytes] : pieces) {
        if (name.empty() || name.find('\n') != std::string::npos) throw ArgumentError("A piece needs a one-line name.");
        const std::string header = name + "\n" + std::to_string(bytes.size()) + "\n";
        out.insert(out.end(), header.begin(), header.end());
        out.insert(out.end(), bytes.begin(), bytes.end());
    }
    return out;
}

std::vector<std::string> AssetBundle::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : _pieces) names.push_back(name);
    return names;
}

const AssetBundle::Bytes* AssetBundle::Load(const std::string& name) const {
    const auto found = _pieces.find(name);
    return found == _pieces.end() ? nullptr : &found->second;
}

std::optional<std::string> AssetBundle::LoadText(const std::string& name) const {
    const Bytes* bytes = Load(name);
    return bytes ? std::optional<std::string>(std::in_place, bytes->begin(), bytes->end()) : std::nullopt;
}

Ref<Texture> AssetBundle::LoadTexture(const std::string& name) {
    const Bytes* bytes = Load(name);
    std::optional<Pixmap> pixels = bytes ? Pixmap::Decode(*bytes) : std::nullopt;
    if (!pixels) return nullptr;
    const Ref<Texture> texture = Texture::Create(std::move(*pixels));
    texture->SetName(name);
    _loaded.push_back(texture);
    return texture;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    _pieces.clear();
    if (unloadAllLoadedObjects) {
        for (const Ref<Texture>& texture : _loaded) {
            if (texture) Content::Release(texture);
        }
    }
    _loaded.clear();
}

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
