/*
 * Small checks on pieces used around start-up and uploads: the first-version record, file parts
 * made from pictures, the environment warning panel and the address of a profile picture. They
 * share no fixture state beyond BackendTest, so each test sets up the cache, settings or scene
 * object it needs.
 */
#include "backend/content/media.h"
#include "backend/loader/user_data_infos.h"
#include "backend/requests/environment_checker.h"
#include "backend/requests/form_file.h"
#include "core/storage/data_cache.h"
#include "engine/math/name_hash.h"
#include "engine/system/app_info.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using StartUpPiecesTest = BackendTest;

TEST_F(StartUpPiecesTest, TheFirstVersionPlayedIsRecordedOnce) {
    DataCache::OnStartUp();
    EXPECT_TRUE(UserDataInfos::Instance().IsFirstSession);
    // The version was stored during the first run, so the next one finds it and no longer counts
    // as a first session.
    Restart();
    EXPECT_FALSE(UserDataInfos::Instance().IsFirstSession);
    EXPECT_EQ(DataCache::GetValue(UserDataInfos::FIRST_VERSION_PLAYED).ToText(), std::string(AppInfo::Version()));
}

TEST_F(StartUpPiecesTest, APictureBecomesAPngFilePart) {
    const Ref<Texture> texture = Texture::Create(Pixmap(6, 4, Color::White()));
    // The sprite covers 3 by 4 of a 6 by 4 texture. The decoded width of 3 shows that the sprite's
    // rectangle is written and not the whole texture.
    const FormFile file = FormFile::FromSprite(Sprite::Create(texture, {0, 0, 3, 4}));
    EXPECT_EQ(file.Name, "image.png");
    EXPECT_EQ(file.MimeType, "image/png");
    const std::optional<Pixmap> decoded = Pixmap::Decode(*file.Bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Width(), 3);
    EXPECT_EQ(FormFile({}, "bundle.assetbundle").MimeType, "text");
    // An extension that isn't known leaves the type unset.
    EXPECT_FALSE(FormFile({}, "notes.txt").MimeType);
}

TEST_F(StartUpPiecesTest, TheEnvironmentWarningShowsAndCloses) {
    const Ref<EnvironmentCheckerBehaviour> panel = Spawn<EnvironmentCheckerBehaviour>(
        R"({"components": {"Animator": {"controller": {"parameters": {"Show": "trigger", "Close": "trigger"},
                                                  "layers": [{"states": {"Hidden": {}}}]}},
                           "Tarvex.Services.EnvironmentCheckerBehaviour": {}}})");
    // The spawned JSON does not link the animator, so the field is filled by hand before the
    // routine uses it.
    panel->animator = panel->GetComponent<Animator>();
    EXPECT_EQ(EnvironmentChecker::environmentCheckerBehaviour(), panel);
    panel->StartRoutine(EnvironmentChecker::DisplayWarning());
    // The warning waits before it shows: not yet at 0.5, but by 1.1 in total.
    Advance(0.5);
    EXPECT_FALSE(panel->animator->GetBool(NameHash("Show")));
    Advance(0.6);
    EXPECT_TRUE(panel->animator->GetBool(NameHash("Show")));
    panel->OnClose();
    EXPECT_TRUE(panel->animator->GetBool(NameHash("Close")));
    Advance(1.1);
    // The reference tests as false once the panel has been destroyed, some time after the close
    // trigger.
    EXPECT_FALSE(panel);
}

TEST_F(StartUpPiecesTest, AFacebookPictureNeedsTheGraphHost) {
    // Without a graph host the call fails before an address can be built.
    EXPECT_THAT(MessageOf(Media::DownloadProfilePictureFacebook("42").Failure()), HasSubstr("backend.graphHost"));
    Settings::Current().backend.graphHost = "graph.example.test";
    EXPECT_EQ(MessageOf(Media::DownloadProfilePictureFacebook("42").Failure()),
              "Not allowed to download distant image: https://graph.example.test/42/picture?type=***");
}

}  // namespace
}  // namespace backend
