/*
 * Checks DataSave as a store with two layers, values in RAM backed by DataCache, plus an exchange
 * with the backend. A Restart empties the RAM layer, so what is read afterwards must come from the
 * cache; Start then has to run again to bring up the cache and settings. The key list under
 * CACHE_KEY is stored too, and outlives the run that wrote it.
 */
#include "backend/loader/data_save.h"

#include "core/storage/data_cache.h"
#include "tests/backend/backend_test.h"

namespace backend {
namespace {

using Request = LoopbackServer::Request;

struct Loadout : JSONBasedClass {
    void Init(const JSONObjectPtr& json) override { weapon = json["weapon"].ToText(); }
    JSONObjectPtr ToJSON() const override { return JSONObject::Create({{"weapon", weapon}}); }
    std::string weapon;
};

class DataSaveTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        Start();
    }
    void Start() {
        DataCache::OnStartUp();
        Settings::Current().backend.apiHost = server.Host();
        Settings::Current().caFile = server.CaFile();
    }
    static std::vector<std::string> StoredKeys() {
        std::vector<std::string> keys;
        // The list is null until a key has been stored, and the result is then empty.
        if (const JSONArrayPtr stored = DataCache::GetJSONArray(DataSave::CACHE_KEY)) {
            for (const JSON& key : stored->Children()) keys.push_back(key.ToText());
        }
        return keys;
    }

    LoopbackServer server{LoopbackServer::Scheme::HTTPS};
};

TEST_F(DataSaveTest, ValuesSurviveARestartAndTheKeyListKeepsEarlierRuns) {
    auto loadout = std::make_shared<Loadout>();
    loadout->weapon = "axe";
    DataSave::Set("loadout", loadout);
    DataSave::Set("best", 42);
    DataSave::Set<std::vector<std::string>>("names", {"a", "b"});
    Restart();
    Start();

    EXPECT_TRUE(DataSave::Exist("best"));
    EXPECT_FALSE(DataSave::ExistInRam("best"));
    EXPECT_EQ(DataSave::Get<int>("best"), 42);
    EXPECT_EQ(DataSave::Get<std::shared_ptr<Loadout>>("loadout")->weapon, "axe");
    EXPECT_THAT(DataSave::Get<std::vector<std::string>>("names"), ElementsAre("a", "b"));
    DataSave::Set("fresh", true);
    EXPECT_THAT(StoredKeys(), ElementsAre("loadout", "best", "names", "fresh"));
    // Reading "best", "loadout" and "names" above did not add them here: Keys holds what was set
    // in this run, while the stored list keeps earlier keys in front of new ones.
    EXPECT_THAT(DataSave::Keys(), ElementsAre("fresh"));
}

TEST_F(DataSaveTest, AnUnknownOrNullKeyIsRefused) {
    EXPECT_THROW(DataSave::Get<int>("nothing"), UndefinedKeyException);
    EXPECT_EQ(DataSave::Get<int>("nothing", 7), 7);
    // A null pointer is written to the cache but not to RAM. The key therefore counts as existing,
    // yet Get throws even when given a default, unlike the unknown key above.
    DataSave::Set("empty", std::shared_ptr<Loadout>());
    EXPECT_FALSE(DataSave::ExistInRam("empty"));
    EXPECT_TRUE(DataSave::ExistInCache("empty"));
    EXPECT_THROW(DataSave::Get<int>("empty", 7), UndefinedKeyException);

    DataSave::Clear("best");
    EXPECT_FALSE(DataSave::Exist("best"));
}

TEST_F(DataSaveTest, APushSendsNothingAndAPullAddsWhatTheBackendKnows) {
    // Twelve writes fall on three keys, so k0 ends at 9, k1 at 10 and k2 at 11. The key list holds
    // each key once.
    for (int i = 0; i < 12; ++i) DataSave::Set("k" + std::to_string(i % 3), i);
    EXPECT_EQ(MessageOf(DataSave::Push().Failure()), "OFFLINE SELECTED");
    // The reply overwrites k0, from 9 to 5, and brings "coins", which was not known here and joins
    // the key list at its end.
    server.Route("/*", {.body = R"({"status":1,"data":{"custom_user_data":{"k0":5,"coins":"many"}}})"});
    const auto pulled = DataSave::Pull();
    Settle(pulled);
    ASSERT_TRUE(pulled.IsResolved());

    const std::vector<Request> arrived = server.Requests();
    ASSERT_EQ(arrived.size(), 1u) << "no push went out";
    EXPECT_EQ(arrived[0].path, "/tarvex.towerhaul/custom_user_data/get");
    EXPECT_EQ(arrived[0].Field("containers_id"), R"(["k0","k1","k2"])");
    EXPECT_EQ(DataSave::Get<int>("k0"), 5);
    EXPECT_EQ(DataSave::Get<std::string>("coins"), "many");
    EXPECT_THAT(StoredKeys(), ElementsAre("k0", "k1", "k2", "coins"));
}

}  // namespace
}  // namespace backend
