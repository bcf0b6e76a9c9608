/*
 * Checks both halves of DataCache against what ends up in Preferences. Entries written with the
 * Cache methods on the main thread go to disk at once, with their lifetime and date, and are
 * listed under key_for_keys. Values written with the Set methods stay in memory until focus is
 * lost or the run ends in order, and are listed under DataCache_Keys. Tests therefore choose
 * between Restart, which lets pending values be saved, and KillAndRestart, which drops them.
 */
#include "core/storage/data_cache.h"

#include <thread>

#include "engine/system/preferences.h"
#include "tests/core/core_test.h"

namespace core {
namespace {

using enum TIME_UNIT;

struct Profile {
    static void Describe(Type<Profile>& type) {
        type.Name("Test.Profile").Field("name", &Profile::name).Field("xp", &Profile::xp);
    }

    std::string name = "Player";
    int xp = 0;
};

// Init and ToJSON must use the same "price" key, or a record would not survive a restart.
struct Offer : JSONBasedClass {
    void Init(const JSONObjectPtr& json) override { price = json["price"].ToInt(); }
    JSONObjectPtr ToJSON() const override { return JSONObject::Create({{"price", price}}); }

    int price = 0;
};

std::shared_ptr<Offer> OfferOf(int price) {
    return JSONExtensions::ConvertInto<Offer>(JSONObject::Create({{"price", price}}));
}

using DataCacheTest = CoreTest;

TEST_F(DataCacheTest, AnEntryIsOnDiskAtOnceInItsStoredForm) {
    // Taken before the write; the exact comparison of the stored date needs the clock to stand
    // still between the two calls.
    const std::string now = std::to_string(DataCache::GetTimeStamp());
    DataCache::CacheValue("coins", 5, -1, Seconds);
    KillAndRestart();

    // The lifetime is stored in milliseconds, so -1 second becomes -1000. A negative one does not
    // run out, even after 1e9 seconds.
    EXPECT_EQ(Preferences::GetString("coins"), R"({"data":[{"value":5}],"lifetime":-1000,"date":)" + now + "}");
    EXPECT_EQ(Preferences::GetString("key_for_keys"), R"(["coins"])");
    GetEngine().SkipTime(1e9);
    EXPECT_EQ(DataCache::GetValue("coins").ToInt(), 5);
}

TEST_F(DataCacheTest, AnEntryExpiresOnTheEnginesClockAcrossARestart) {
    DataCache::CacheValue("news", "hello", 1, Months);
    Restart();
    // A month counts as 30 days: 30 * 86,400 = 2,592,000 seconds. Half a second earlier the entry
    // is valid, at the exact moment it is gone.
    GetEngine().SkipTime(2'592'000 - 0.5);
    EXPECT_EQ(DataCache::GetValue("news", "gone").ToText(), "hello");
    GetEngine().SkipTime(0.5);
    EXPECT_EQ(DataCache::GetValue("news", "gone").ToText(), "gone");

    // Expiry does not delete: the call returns false but still hands out the old entry through its
    // second argument.
    DataCache::Entry stale;
    EXPECT_FALSE(DataCache::GetJSONArray("news", stale));
    EXPECT_EQ(stale->GetJSONArray()->ToString(), R"([{"value":"hello"}])");
}

TEST_F(DataCacheTest, RecordsComeBackThemselvesInOneRunAndRebuiltInTheNext) {
    const auto offer = OfferOf(3);
    DataCache::CacheOne("one", offer, 1, Days);
    DataCache::CacheList("list", RecordList<Offer>{offer, OfferOf(4)}, 1, Days);
    DataCache::CacheDictionary("map", RecordDictionary<Offer>{{"axe", offer}}, 1, Days);
    DataCache::CacheListedDictionary("lists", ListedDictionary<Offer>{{"tools", {offer}}}, 1, Days);
    EXPECT_EQ(DataCache::GetOne<Offer>("one"), offer);
    // Changing the array handed out must not shorten the cached list.
    DataCache::GetJSONArray("list")->Remove(0);
    EXPECT_EQ(DataCache::GetList<Offer>("list")->size(), 2u);

    Restart();
    EXPECT_EQ(DataCache::GetOne<Offer>("one")->price, 3);
    EXPECT_EQ(DataCache::GetList<Offer>("list")->back()->price, 4);
    EXPECT_EQ(DataCache::GetDictionary<Offer>("map")->ValueOr("axe")->price, 3);
    EXPECT_EQ(DataCache::GetListedDictionary<Offer>("lists")->ValueOr("tools").size(), 1u);

    DataCache::CacheList("list", std::optional<RecordList<Offer>>(), 1, Days);
    EXPECT_FALSE(DataCache::GetList<Offer>("list"));
}

TEST_F(DataCacheTest, LoggingOutKeepsOnlyWhatAskedToStay) {
    DataCache::CacheValue("session", 1, -1, Days);
    DataCache::CacheValue("language", "fr", -1, Days, true);
    // After the restart, RemoveAll has to learn from disk that "language" was cached with the flag
    // to stay.
    Restart();
    DataCache::RemoveAll();
    EXPECT_FALSE(DataCache::GetValue("session"));
    KillAndRestart();
    EXPECT_FALSE(DataCache::HasDataKey("session"));
    EXPECT_TRUE(DataCache::HasDataKey("language"));
    EXPECT_EQ(DataCache::GetData("key_for_keys"), "[]");
}

TEST_F(DataCacheTest, AnotherEnvironmentHasItsOwnKeysOnDiskButSharesMemory) {
    DataCache::CacheValue("k", 1, -1, Days);
    DataCache::CacheValue("k", 2, -1, Days, false, ENVIRONMENT::LOCAL);
    EXPECT_TRUE(Preferences::HasKey("LOCAL_k"));
    // Memory knows one "k", so the last write, 2, wins. Removing it for LOCAL clears memory and
    // LOCAL_k, and the next read falls back to the plain key on disk, which still holds 1.
    EXPECT_EQ(DataCache::GetValue("k").ToInt(), 2);
    DataCache::RemoveOne("k", ENVIRONMENT::LOCAL);
    EXPECT_FALSE(Preferences::HasKey("LOCAL_k"));
    EXPECT_EQ(DataCache::GetValue("k").ToInt(), 1);
    EXPECT_EQ(DataCache::GetCacheKey("SYMBOLS", ENVIRONMENT::LOCAL), "SYMBOLS");
}

TEST_F(DataCacheTest, OlderFormsAreReadAndDamagedOnesRemoved) {
    // The first form has data as an object instead of an array, the second as a text with JSON
    // inside. ClearLists drops the copies in memory, so GetValue has to parse what StoreData
    // wrote.
    for (const char* older : {R"({"data":{"value":7},"lifetime":-1})", R"({"data":"[{value:7}]","lifetime":-1})"}) {
        DataCache::ClearLists();
        DataCache::StoreData("k", older);
        EXPECT_EQ(DataCache::GetValue("k").ToInt(), 7) << older;
    }
    // Valid JSON that is no object counts as damaged too: the default is returned, one problem
    // logged and the key deleted.
    for (const char* damaged : {"[1]", "12", "{\"data"}) {
        DataCache::ClearLists();
        DataCache::StoreData("k", damaged);
        EXPECT_EQ(DataCache::GetValue("k", 9).ToInt(), 9);
        EXPECT_THAT(TakeProblems(), ElementsAre(StartsWith("[vessor]: Error : ")));
        EXPECT_FALSE(Preferences::HasKey("k"));
    }
}

TEST_F(DataCacheTest, AWriteFromAnotherThreadWaitsForTheMainThreadButKeepsItsTurn) {
    DataCache::OnStartUp();
    // The temporary jthread joins at the end of the statement, so the value is in memory when the
    // lambda returns; the disk has to wait for a Step.
    const auto writeElsewhere = [](int value) { std::jthread([=] { DataCache::CacheValue("k", value, -1, Days); }); };
    writeElsewhere(1);
    EXPECT_EQ(DataCache::GetValue("k").ToInt(), 1);
    EXPECT_FALSE(Preferences::HasKey("k"));
    Step();
    EXPECT_TRUE(Preferences::HasKey("k"));

    // The queued 2 must not overwrite the newer 3 when Step carries it out.
    writeElsewhere(2);
    DataCache::CacheValue("k", 3, -1, Days);
    Step();
    EXPECT_THAT(Preferences::GetString("k"), HasSubstr(R"("value":3)"));

    // No Step here: an orderly restart has to carry out the pending write itself.
    writeElsewhere(4);
    Restart();
    EXPECT_EQ(DataCache::GetValue("k").ToInt(), 4);
}

TEST_F(DataCacheTest, SeveralThreadsMayShareAKey) {
    constexpr int THREADS = 4, WRITES = 100;
    // Declared outside the block so that it outlives the threads, which join when the vector is
    // destroyed, even if the assertion leaves early.
    std::atomic<int> finished = 0;
    {
        std::vector<std::jthread> threads;
        for (int t = 0; t < THREADS; ++t) {
            // Each thread has a key of its own, whose value must be exact at every step. The
            // shared key is written, read and removed by all of them to provoke collisions, so its
            // content is not checked.
            threads.emplace_back([&finished, own = "own" + std::to_string(t)] {
                for (int i = 1; i <= WRITES; ++i) {
                    DataCache::CacheOne("shared", OfferOf(i), -1, Days);
                    DataCache::CacheValue(own, i, -1, Days);
                    DataCache::GetList<Offer>("shared");
                    DataCache::GetJSONArray("shared");
                    if (i % 7 == 0) DataCache::RemoveOne("shared");
                    EXPECT_EQ(DataCache::GetValue(own).ToInt(), i);
                }
                ++finished;
            });
        }
        ASSERT_TRUE(Await([&] { return finished == THREADS; }));
    }
    Step();
    KillAndRestart();
    for (int t = 0; t < THREADS; ++t) EXPECT_EQ(DataCache::GetValue("own" + std::to_string(t)).ToInt(), WRITES);
}

TEST_F(DataCacheTest, TypedValuesReachTheDiskWhenFocusIsLost) {
    DataCache::SetInt("lost", 1);
    KillAndRestart();
    EXPECT_EQ(DataCache::GetInt("lost", -1), -1);

    DataCache::OnStartUp();
    DataCache::SetBool("flag", true);
    DataCache::SetFloat("ratio", 0.25f);
    DataCache::SetLong("time", 1'750'000'000'123);
    DataCache::SetObject("profile", Profile{"Ann", 20});
    // Sets a value while the focus event is being sent, and the save has to include it.
    GetEngine().focusChanged.AddListener([](bool) {
        DataCache::SetDictionary("late", Dictionary<std::string, int>{{"b", 1}, {"a", 2}});
    });
    GetEngine().SetFocus(false);
    KillAndRestart();

    // A bool is stored as an int and a long as text; 1,750,000,000,123 would not fit into 32 bits.
    // Objects are wrapped in "value", and dictionaries become two parallel arrays in insertion
    // order.
    EXPECT_EQ(Preferences::GetInt("flag"), 1);
    EXPECT_EQ(Preferences::GetString("time"), "1750000000123");
    EXPECT_EQ(Preferences::GetString("profile"), R"({"value":{"name":"Ann","xp":20}})");
    EXPECT_EQ(Preferences::GetString("late"), R"({"keys":["b","a"],"values":[1,2]})");
    EXPECT_EQ(Preferences::GetString("DataCache_Keys"), R"({"value":["flag","ratio","time","profile","late"]})");
    EXPECT_EQ(DataCache::GetFloat("ratio"), 0.25f);
    EXPECT_EQ(DataCache::GetLong("time"), 1'750'000'000'123);
    EXPECT_EQ((DataCache::GetDictionary<std::string, int>("late")->ValueOr("a")), 2);

    DataCache::DeleteKey("flag");
    EXPECT_THAT(DataCache::GetSavedKeys(), ElementsAre("ratio", "time", "profile", "late"));
    DataCache::DeleteDataCache();
    KillAndRestart();
    for (const char* key : {"flag", "profile", "DataCache_Keys"}) EXPECT_FALSE(Preferences::HasKey(key)) << key;
}

TEST_F(DataCacheTest, AnObjectIsSharedInTheRunAndStoredAsItWasSet) {
    const auto profile = std::make_shared<Profile>();
    // Memory keeps the pointer, but the stored text is made at this call: the later xp = 50 is
    // visible in this run, while the next one reads 0.
    DataCache::SetObject("profile", profile);
    profile->xp = 50;
    EXPECT_EQ(DataCache::GetObject<Profile>("profile"), profile);
    EXPECT_THROW(DataCache::GetLong("profile"), InvalidOperationError);
    Restart();
    EXPECT_EQ(DataCache::GetObject<Profile>("profile")->xp, 0);
    EXPECT_EQ(DataCache::GetObject("missing", profile), profile);
    EXPECT_THROW(DataCache::GetLong("profile"), FormatError);
}

TEST_F(DataCacheTest, ATemporaryValueCountsUntilItsDate) {
    // A lifetime adds a second key with the suffix _date. The GetTemporary methods respect it and
    // answer false after 10 seconds, while GetBool still returns true.
    DataCache::SetBool("boost", true, 10, Seconds);
    DataCache::SetObject("guest", Profile{"Bo", 1}, 10, Seconds);
    EXPECT_THAT(DataCache::GetSavedKeys(), ElementsAre("boost", "boost_date", "guest", "guest_date"));
    Restart();
    GetEngine().SkipTime(9.5);
    EXPECT_TRUE(DataCache::GetTemporaryBool("boost"));
    EXPECT_TRUE(DataCache::GetTemporaryObject<Profile>("guest"));
    GetEngine().SkipTime(0.5);
    EXPECT_FALSE(DataCache::GetTemporaryBool("boost"));
    EXPECT_FALSE(DataCache::GetTemporaryObject<Profile>("guest"));
    EXPECT_TRUE(DataCache::GetBool("boost"));
}

TEST_F(DataCacheTest, DamagedKeyListsDoNotStopSaving) {
    Preferences::SetString("DataCache_Keys", "{oops");
    Preferences::SetString("key_for_keys", "]");
    DataCache::SetInt("a", 1);
    DataCache::CacheValue("b", 2, -1, Days);
    // One problem for each unreadable list; both start anew with just the key that was set.
    EXPECT_EQ(TakeProblems().size(), 2u);
    EXPECT_THAT(DataCache::GetSavedKeys(), ElementsAre("a"));
    EXPECT_EQ(DataCache::GetData("key_for_keys"), R"(["b"])");
}

TEST_F(DataCacheTest, EntriesConvertIntoTypedValues) {
    DataCache::CacheValue("count", 7, -1, Days);
    DataCache::CacheValue("profile", JSON::Parse("{name:Ann,xp:3}"), -1, Days);
    DataCache::CacheJSONObject("scores", JSON::Parse(R"({"a\"b":1,"12":2})")->AsObject(), -1, Days);
    DataCache::ConvertIntKey("count");
    DataCache::ConvertSerializableTypeKey("profile");
    DataCache::ConvertDictionaryKey("scores");
    Restart();
    // Converting a key that is already converted must leave its value alone.
    DataCache::ConvertIntKey("count");

    EXPECT_EQ(DataCache::GetInt("count"), 7);
    EXPECT_EQ(DataCache::GetObject<Profile>("profile")->xp, 3);
    // A key that reads as a number is written without quotes, yet is found again as the text "12".
    EXPECT_EQ(Preferences::GetString("scores"), R"({"keys":["a\"b",12],"values":[1,2]})");
    EXPECT_EQ((DataCache::GetDictionary<std::string, int>("scores")->ValueOr("12")), 2);
}

TEST_F(DataCacheTest, KnowsWhichTypesItCanStore) {
    // Has no Describe, so a list of it cannot be stored.
    struct Opaque {};
    using Map = std::map<std::string, int>;
    EXPECT_TRUE(DataCache::isSupportedType<std::vector<Profile>>());
    EXPECT_TRUE(DataCache::isSupportedType<int>() && DataCache::isSupportedType<Map>());
    EXPECT_FALSE(DataCache::isSupportedType<std::vector<Opaque>>());
    EXPECT_TRUE(DataCache::IsLudexSerialized(ValueTypeOf<std::vector<std::vector<float>>>()));
    EXPECT_FALSE(DataCache::IsLudexSerialized(ValueTypeOf<Map>()));
}

}  // namespace
}  // namespace core
