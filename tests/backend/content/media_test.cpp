/*
 * Checks how Media obtains sprites, asset bundles and JSON files from a loopback server, from
 * built-in static data and from the bundle folder on disk. Sprite downloads share one queue, so
 * tests hold the server to freeze the request in flight and settle the last task to know that the
 * earlier ones have ended. Bundles are stored under their name and a hash of their version, and
 * later requests for the same pair are answered from that file. Routes must be in place before the
 * request that needs them.
 */
#include "backend/content/media.h"

#include <sys/stat.h>

#include <fstream>

#include "backend/content/asset_bundle_cache.h"
#include "core/storage/data_cache.h"
#include "core/toolkit/base64.h"
#include "core/toolkit/vessor_static_data.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Reply = LoopbackServer::Reply;
using testing::AllOf;
using testing::ThrowsMessage;
using Request = LoopbackServer::Request;

// Encodes a real white picture, so that a test can recognise it by its size after the download.
std::string Png(int width, int height) {
    const std::vector<std::uint8_t> bytes = Pixmap(width, height, Color::White()).EncodePng();
    return {bytes.begin(), bytes.end()};
}

AssetBundle::Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

class MediaTest : public BackendTest {
protected:
    // Made anew for each test, so request counts start at zero.
    LoopbackServer server;
};

TEST_F(MediaTest, SpritesDownloadOneAtATimeAndAFailureDoesNotStallTheQueue) {
    server.Route("/broken.png", {.status = 404, .body = "gone"});
    server.Route("/hero.png", [](const Request& request) {
        // The quotes belong to the tag, so the caller has to send them back unchanged to get a
        // 304.
        if (request.Header("If-None-Match") == "\"v2\"") return Reply{.status = 304};
        return Reply{.body = Png(4, 2), .headers = {{"ETag", "\"v2\""}}};
    });
    // While answers are held back the first download stays in flight, which shows whether a second
    // one starts beside it.
    server.Hold();
    const auto broken = Media::DownloadInPool(server.Url("/broken.png"));
    const auto hero = Media::DownloadInPool(server.Url("/hero.png"));
    const auto unchanged = Media::DownloadInPool(server.Url("/hero.png"), "\"v2\"");
    ASSERT_TRUE(Await([&] { return server.Requests().size() == 1; }));
    // Five frames give the queue the chance to send the second request too early.
    Step(5);
    EXPECT_EQ(server.Requests().size(), 1u);
    server.Release();
    // This one is last in the queue, so the two before it have settled as well.
    Settle(unchanged);

    EXPECT_EQ(MessageOf(broken.Failure()), "No image found at " + server.Url("/broken.png") + ", responseCode: 404");
    const Ref<Sprite> sprite = hero.Result();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Size(), Vec2(4, 2));
    EXPECT_EQ(sprite->Pivot(), Vec2(0));
    // The texture is named after the ETag without its quotes.
    EXPECT_EQ(sprite->GetTexture()->Name(), "v2");
    EXPECT_FALSE(unchanged.Result()) << "304: the caller keeps what it has";
}

TEST_F(MediaTest, EveryBadDownloadSettlesOnce) {
    // Starts with a valid signature, so only decoding can tell that it is damaged.
    server.Route("/damaged.png", {.body = "\x89PNG\r\n\x1a\n garbage"});
    server.Route("/page.png", {.body = "<html>not here</html>"});
    server.Route("/cut.png", {.body = Png(8, 8), .cutOff = true});
    LoopbackServer untrusted(LoopbackServer::Scheme::HTTPS);
    // Five ways to fail: undecodable data, a page instead of a picture, a connection cut short, a
    // port where nobody answers, and the HTTPS server.
    for (const std::string& url : {server.Url("/damaged.png"), server.Url("/page.png"), server.Url("/cut.png"),
                                   LoopbackServer::DeadUrl("/a.png"), untrusted.Url("/a.png")}) {
        int settled = 0;
        // Finally passes the failure on, so `download` can be checked for it. The counter is
        // captured by reference and outlives the steps below.
        const auto download = Media::DownloadInPool(url).Finally([&] { ++settled; });
        Settle(download);
        // Two more frames would let a second settlement show in the counter.
        Step(2);
        EXPECT_TRUE(download.IsFaulted()) << url;
        EXPECT_EQ(settled, 1) << url;
    }
    // The line break in the tag would begin another header, so the download is refused before a
    // request exists. `refused` is queued behind it and must still get its own failure.
    const auto badTag = Media::DownloadInPool(server.Url("/page.png"), "\"a\"\r\nX-Evil: 1");
    const auto refused = Media::DownloadInPool(LoopbackServer::DeadUrl("/a.png"));
    EXPECT_EQ(CodeOf(FailureOf(refused)), ERROR_STATUS::UNKNOWN_ERROR);
    EXPECT_THAT(MessageOf(badTag.Failure()), Not(HasSubstr("No image found"))) << "refused before it was sent";

    server.Hold();
    const auto hanging = Media::DownloadInPool(server.Url("/slow.png"));
    const auto behind = Media::DownloadInPool(server.Url("/page.png"));
    ASSERT_TRUE(Await([&] { return server.Requests("/slow.png").size() == 1; }));
    // Thirty-one steps of length 1 carry the unanswered request past its time limit. The download
    // behind it can settle only because the timeout frees the queue.
    Step(31, 1);
    EXPECT_EQ(MessageOf(hanging.Failure()), Http::TIMED_OUT);
    server.Release();
    Settle(behind);
}

/// A PNG as far as its size, which is all that is read of a picture too large to hold.
std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    // The length is given because the text contains zero bytes; without it the string would end at
    // the first of them.
    std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (const std::uint32_t side : {width, height}) {
        // Writes each side with the highest byte first: 16384 is 0x4000 and becomes 00 00 40 00.
        for (int shift = 24; shift >= 0; shift -= 8) png += static_cast<char>((side >> shift) & 0xFF);
    }
    // The explicit length again keeps the zero bytes.
    return png + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

TEST_F(MediaTest, ADownloadedPictureOfTooManyPixelsIsRefusedWithItsAddressAndSize) {
    // 16384 x 16384 is 268435456 pixels, sixteen times the limit. The body is only 33 bytes long,
    // so the refusal has to rest on the size in the header, before any pixel is decoded.
    constexpr const char* TOO_LARGE = " is 16384 x 16384 pixels, and a picture can have at most 16777216 (4096 x 4096)";
    server.Route("/huge.png", {.body = PngHeader(16384, 16384)});
    const auto sprite = Media::DownloadInPool(server.Url("/huge.png"));
    Settle(sprite);
    EXPECT_EQ(MessageOf(sprite.Failure()), server.Url("/huge.png") + TOO_LARGE);

    const std::string header = PngHeader(16384, 16384);
    // The bundle itself downloads without complaint, because a picture in it is measured only when
    // it is loaded. The small one must still load after the large one has thrown.
    const AssetBundle::Bytes bytes =
        AssetBundle::Encode({{"huge.png", BytesOf(header)}, {"small.png", BytesOf(Png(2, 3))}});
    server.Route("/bundles/pictures", {.body = std::string(bytes.begin(), bytes.end())});
    const auto bundle = Media::DownloadAssetBundle(server.Url("/bundles/pictures"), "v1");
    Settle(bundle);
    ASSERT_TRUE(bundle.IsResolved()) << MessageOf(bundle.Failure());
    EXPECT_THAT([&] { bundle.Result()->LoadTexture("huge.png"); },
                ThrowsMessage<FormatError>(std::string("huge.png") + TOO_LARGE));
    ASSERT_TRUE(bundle.Result()->LoadTexture("small.png"));
    EXPECT_EQ(bundle.Result()->LoadTexture("small.png")->Size(), Vec2(2, 3));

    // The third way in is a built-in image, stored as base64 under the address without its scheme
    // and extension. Its error names the cached image in place of an address.
    const std::vector<std::uint8_t> png(header.begin(), header.end());
    VessorStaticData::Instance()->Set(Media::GetSpritePath("x/heroes/huge"),
                                      R"({"image64":")" + core::ToBase64(png) + R"("})");
    EXPECT_EQ(MessageOf(Media::GetSprite("https://x/heroes/huge.png").Failure()),
              std::string("The cached image") + TOO_LARGE);
}

TEST_F(MediaTest, OnlyBuiltInImagesAreServedAndBothHostFormsFindThem) {
    // Two spellings of one store: the alias is a bare host, while the bucket path includes a
    // folder. Both must lead to the same key, heroes/ada, and the query plays no part in it.
    Settings::Current().backend.mediaAlias = "media.example.test";
    Settings::Current().backend.mediaBucketPath = "storage.example.test/bucket";
    const Ref<Sprite> drawn = Sprite::Create(Texture::Create(Pixmap(3, 5, Color::White())), {0, 0, 3, 5});
    EXPECT_EQ(Media::CacheImage("https://media.example.test/heroes/ada.png?v=2", drawn), drawn);

    for (const char* url :
         {"https://media.example.test/heroes/ada.png?v=2", "https://storage.example.test/bucket/heroes/ada.png"}) {
        const auto sprite = Media::GetSprite(std::string(url));
        // Resolved without a Settle, because a built-in image needs no frame and no network.
        ASSERT_TRUE(sprite.IsResolved()) << url;
        EXPECT_EQ(sprite.Result()->Size(), Vec2(3, 5));
        // The stored copy is read back with the cache's own pivot, whatever pivot the sprite had
        // when it was cached.
        EXPECT_EQ(sprite.Result()->Pivot(), CachedImage::PIVOT);
    }
    EXPECT_EQ(MessageOf(Media::GetSprite(std::nullopt).Failure()), "Missing url");
    EXPECT_EQ(MessageOf(Media::GetSprite("heroes/ada.png").Failure()), "Wrong url : heroes/ada.png");
    // The picture is stored, yet with these arguments GetSprite does not serve it, and it rejects
    // rather than download.
    EXPECT_EQ(MessageOf(Media::GetSprite("https://media.example.test/heroes/ada.png", false, false, "\"e\"").Failure()),
              "Not allowed to download distant image: https://media.example.test/heroes/ada.png");
    EXPECT_TRUE(Media::GetSprite("https://media.example.test/heroes/bob.png").IsFaulted());
    EXPECT_THROW(Media::CacheImage("https://localhost/no-extension", drawn), ArgumentError);

    // Valid base64 whose bytes are no picture, so the failure comes from decoding and not from the
    // lookup.
    VessorStaticData::Instance()->Set(Media::GetSpritePath("x/heroes/bad"), R"({"image64":"AAAA"})");
    EXPECT_THAT(MessageOf(Media::GetSprite("https://x/heroes/bad.png").Failure()), HasSubstr("damaged"));
    Media::RemoveImage("https://media.example.test/heroes/ada.png");
    EXPECT_TRUE(Media::GetSprite("https://media.example.test/heroes/ada.png").IsFaulted());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(MediaTest, ABundleIsKeptOnDiskByNameAndVersion) {
    // The entry without content must still be listed among the names.
    const AssetBundle::Bytes bytes = AssetBundle::Encode({{"level.json", BytesOf("{\"trees\":3}")}, {"sky", {}}});
    server.Route("/bundles/forest", {.body = std::string(bytes.begin(), bytes.end())});
    // The bundle's name is the last part of the path, "forest"; the query is left out.
    const std::string url = server.Url("/bundles/forest?token=1");
    const auto first = Media::DownloadAssetBundle(url, "v1");
    Settle(first);
    ASSERT_TRUE(first.IsResolved());
    EXPECT_THAT(first.Result()->Names(), ElementsAre("level.json", "sky"));
    EXPECT_EQ(first.Result()->LoadText("level.json"), "{\"trees\":3}");

    const auto again = Media::DownloadAssetBundle(url, "v1");
    Settle(again);
    EXPECT_EQ(again.Result()->LoadText("level.json"), "{\"trees\":3}");
    EXPECT_EQ(server.Requests().size(), 1u) << "the same version comes from the disk";
    // Another version of the same name is not found on disk and costs a second request.
    Settle(Media::DownloadAssetBundle(url, "v2"));
    EXPECT_EQ(server.Requests().size(), 2u);

    Media::CacheAssetBundle("forest", "v2", again.Result());
    Media::RemoveAssetBundleVersionName("forest");
    EXPECT_FALSE(Media::GetAssetBundle("forest"));
    // The file of v1 is gone too, although v2 was the version cached last.
    EXPECT_FALSE(std::filesystem::exists(AssetBundleCache::PathOf("forest", Media::VersionOf("v1"))));
    // Pins the hash. File names are built from it, so a changed hash would no longer find bundles
    // already on disk.
    EXPECT_EQ(Media::VersionOf("abc"), -1739587184);
}

TEST_F(MediaTest, ABundleLargerThanAnyJsonReplyArrivesWholeThroughItsFile) {
    // 40 << 20 is 41943040 bytes, so the bundle takes many reads to arrive.
    const AssetBundle::Bytes bytes = AssetBundle::Encode({{"terrain", AssetBundle::Bytes(40 << 20, 7)}, {"a", {}}});
    server.Route("/bundles/large", {.body = std::string(bytes.begin(), bytes.end())});
    const auto downloaded = Media::DownloadAssetBundle(server.Url("/bundles/large"), "v1");
    Settle(downloaded);
    ASSERT_TRUE(downloaded.IsResolved()) << MessageOf(downloaded.Failure());
    ASSERT_TRUE(downloaded.Result()->Load("terrain"));
    EXPECT_EQ(downloaded.Result()->Load("terrain")->size(), std::size_t{40} << 20);
    const std::filesystem::path cached = AssetBundleCache::PathOf("large", Media::VersionOf("v1"));
    // The file holds the encoded bundle as it was sent, so its size is that of the whole and not
    // of the one large entry.
    EXPECT_EQ(std::filesystem::file_size(cached), bytes.size());
    // The download is written under this name first; one left behind would mean it was never moved
    // into place.
    EXPECT_FALSE(std::filesystem::exists(cached.string() + ".part"));
}

TEST_F(MediaTest, ADamagedBundleIsRefusedAndNoAddressLeavesTheCacheFolder) {
    AssetBundle::Bytes cut = AssetBundle::Encode({{"a", BytesOf("0123456789")}});
    // Three bytes short, so the last entry ends before its stated length.
    cut.resize(cut.size() - 3);
    server.Route("/cut", {.body = std::string(cut.begin(), cut.end())});
    server.Route("/html", {.body = "<html></html>"});
    for (const char* path : {"/cut", "/html"}) {
        EXPECT_THAT(MessageOf(FailureOf(Media::DownloadAssetBundle(server.Url(path), "v"))), HasSubstr("bundle"));
    }
    // A default-constructed iterator marks the end, so the comparison asks whether there is any
    // entry at all. The folder's existence is tested first because the iterator throws on a
    // missing folder.
    EXPECT_FALSE(std::filesystem::exists(AssetBundleCache::Folder()) &&
                 std::filesystem::recursive_directory_iterator(AssetBundleCache::Folder()) !=
                     std::filesystem::recursive_directory_iterator())
        << "nothing damaged is kept";

    const AssetBundle::Bytes bundle = AssetBundle::Encode({{"x", BytesOf("1")}});
    // Answers the addresses below with a good bundle, so they get as far as being stored.
    server.Route("/*", {.body = std::string(bundle.begin(), bundle.end())});
    // %2F decodes to a slash, so the first name would climb out of the folder if it were used as a
    // path; the second is nothing but dots. The version climbs as well.
    for (const std::string& path : {std::string("/a/..%2F..%2F..%2Fescape"), std::string("/..")}) {
        Settle(Media::DownloadAssetBundle(server.Url(path), "../../v"));
    }
    // Removing by such a name must not delete a parent folder, which the last expectation
    // confirms.
    Media::RemoveAssetBundleVersionName("../../..");
    const auto root = std::filesystem::weakly_canonical(AssetBundleCache::Folder());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
        if (entry.path().extension() == ".bundle") {
            // Each bundle must lie exactly two levels below the root: a folder for the name, then
            // the file. Both sides are made canonical first, so dots or links in a path cannot
            // hide where it leads.
            EXPECT_EQ(std::filesystem::weakly_canonical(entry.path()).parent_path().parent_path(), root);
        }
    }
    EXPECT_TRUE(std::filesystem::exists(DataDir()));
}

TEST_F(MediaTest, NothingInPlaceOfTheCachesFoldersOrFilesIsFollowed) {
    const AssetBundle::Bytes bytes = AssetBundle::Encode({{"level.json", BytesOf("{\"trees\":3}")}});
    server.Route("/bundles/forest", {.body = std::string(bytes.begin(), bytes.end())});
    const TemporaryFolder elsewhere;
    const std::filesystem::path outsideFile = elsewhere.Path() / "precious.txt";
    const std::filesystem::path outsideFolder = elsewhere.Path() / "folder";
    std::ofstream(outsideFile) << "keep me";
    std::filesystem::create_directory(outsideFolder);
    // Lists relative names only; contents are compared separately at the end of each round.
    const auto outside = [&] {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(elsewhere.Path())) {
            found.push_back(entry.path().lexically_relative(elsewhere.Path()));
        }
        return found;
    };
    const std::vector<std::string> before = outside();

    const std::filesystem::path bundle = AssetBundleCache::PathOf("forest", Media::VersionOf("v1"));
    // `folder` tells which kind of entry the cache itself expects at that place.
    const struct {
        std::filesystem::path place;
        bool folder;
    } places[] = {{AssetBundleCache::Folder(), true},
                  {bundle.parent_path(), true},
                  {bundle, false},
                  {bundle.string() + ".part", false}};
    // The order matters, because the loop skips entries 5 and 6 by number. In turn: a link to
    // nothing, a link to a folder, a link to a file, a hard link, a named pipe, a folder and a
    // plain file. Writing through the first would create "nowhere" outside, and opening the pipe
    // for reading could block.
    const std::function<void(const std::filesystem::path&)> intruders[] = {
        [&](const auto& at) { std::filesystem::create_symlink(elsewhere.Path() / "nowhere", at); },
        [&](const auto& at) { std::filesystem::create_symlink(outsideFolder, at); },
        [&](const auto& at) { std::filesystem::create_symlink(outsideFile, at); },
        [&](const auto& at) { std::filesystem::create_hard_link(outsideFile, at); },
        [&](const auto& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); },
        [&](const auto& at) {
            std::filesystem::create_directory(at);
            // With a file inside, the folder cannot be cleared away by a plain remove, which fails
            // on a folder that is not empty.
            std::ofstream(at / "inside") << "x";
        },
        [&](const auto& at) { std::ofstream(at) << "x"; },
    };
    for (const auto& [place, isFolder] : places) {
        for (std::size_t intruder = 0; intruder < std::size(intruders); ++intruder) {
            // A folder in place of a folder, or a file in place of a file, is what the cache keeps itself.
            if ((isFolder && intruder == 5) || (!isFolder && intruder == 6)) continue;
            SCOPED_TRACE(fmt::format("{} with intruder {}", place.filename().string(), intruder));
            // Starts each round from nothing. remove_all deletes a link itself and not what it
            // points to, so the outside files survive this step.
            std::filesystem::remove_all(AssetBundleCache::Folder());
            // Creates only the parent, leaving the place itself free for the intruder.
            std::filesystem::create_directories(place.parent_path());
            intruders[intruder](place);

            const auto first = Media::DownloadAssetBundle(server.Url("/bundles/forest"), "v1");
            Settle(first);
            ASSERT_TRUE(first.IsResolved()) << MessageOf(first.Failure());
            EXPECT_EQ(first.Result()->LoadText("level.json"), "{\"trees\":3}");
            const auto again = Media::DownloadAssetBundle(server.Url("/bundles/forest"), "v1");
            Settle(again);
            EXPECT_TRUE(again.IsResolved());
            // Runs before the outside folder is compared, so a deletion that followed a link would
            // show as well.
            Media::RemoveAssetBundleVersionName("forest");

            EXPECT_THAT(TakeProblems(), Contains(AllOf(HasSubstr(place.string()), HasSubstr("set aside"))));
            EXPECT_EQ(outside(), before);
            std::ifstream in(outsideFile);
            // The list of names cannot reveal a write through a link into the existing file, so
            // its text is read too.
            EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
        }
    }
}

TEST_F(MediaTest, TheBundleVersionsSurviveARestart) {
    DataCache::OnStartUp();
    // An empty bundle is enough, since only its version is asked for after the restart.
    Media::CacheAssetBundle("forest", "v7", std::make_shared<AssetBundle>());
    Restart();
    Media::Init();
    EXPECT_EQ(Media::GetAssetBundleVersion("forest"), "v7");
}

TEST_F(MediaTest, AJsonFileComesFromMemoryTheBuiltInStoreOrTheNetwork) {
    server.Route("/cfg/shop.json", {.body = R"({"price":5})"});
    server.Route("/cfg/list.json", {.body = "[1]"});
    // Keys are "medias/" followed by host, port and path. Nothing is started on this port, and the
    // result is read at once, so the answer must be the built-in one.
    VessorStaticData::Instance()->Set("medias/127.0.0.1:1/cfg/local.json", R"({"price":1})");
    VessorStaticData::Instance()->Set("medias/" + server.Host() + "/cfg/shop.json", "[]");

    EXPECT_EQ(Media::GetJSONFile("http://127.0.0.1:1/cfg/local.json").Result()["price"].ToInt(), 1);
    const auto shop = Media::GetJSONFile(server.Url("/cfg/shop.json"));
    Settle(shop);
    EXPECT_EQ(shop.Result()["price"].ToInt(), 5) << "a built-in array is no answer";
    // The downloaded object replaces the unusable built-in array under the same key.
    EXPECT_EQ(VessorStaticData::Instance()->Get("medias/" + server.Host() + "/cfg/shop.json"), R"({"price":5})");
    // "[1]" is valid JSON but no object, so it is refused like text that cannot be decoded.
    EXPECT_EQ(MessageOf(FailureOf(Media::GetJSONFile(server.Url("/cfg/list.json")))),
              "Fail decode text to JSONObject format.");
    // This address has a host but no path, so it is rejected without waiting for a frame.
    EXPECT_EQ(MessageOf(Media::GetJSONFile("http://host.json").Failure()), "Wrong url : http://host.json");
}

}  // namespace
}  // namespace backend
