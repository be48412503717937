/*
 * Holds the in-memory and the SQLite preference store to one contract, by running each
 * parameterized test once per store. The fixture opens the store under test and can commit and
 * reopen it; typical tests write values, check them, call that step and check the same things
 * again, so pending state and saved state must agree. Helpers move values of any kind through the
 * typed setters and getters, which lets one table of entries cover ints, floats and text. Commit
 * counting, which belongs to the memory store alone, is tested apart.
 */
#include "engine/prefs/PreferenceStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "tests/support/TempDirectory.h"

namespace engine {
namespace {

using Value = PreferenceStore::Value;

struct StoreCase {
    std::string name;
    // Whether the store can be closed and opened again with its content; it also selects which
    // store the fixture builds.
    bool persistent;
};

void PrintTo(const StoreCase& storeCase, std::ostream* out) {
    *out << storeCase.name;
}

// The semantics both stores share. Every check also runs after CommitAndReopen, which for the SQLite
// store means reading everything back from the file.
class PreferenceStoreTest : public testing::TestWithParam<StoreCase> {
protected:
    // The SQLite store gets the same path on each call, so a later call finds what an earlier
    // store committed.
    std::unique_ptr<PreferenceStore> Open() {
        if (GetParam().persistent) {
            return std::make_unique<SqlitePreferenceStore>(directory.Path() / "save.sqlite");
        }
        return std::make_unique<MemoryPreferenceStore>();
    }

    void CommitAndReopen() {
        store->Commit();
        if (GetParam().persistent) {
            // The old store has to be gone before the new one is built: a plain assignment would
            // construct the second while the first still holds the save, and a save in use is
            // refused. The memory store is left in place, since a new one would start empty.
            store.reset();
            store = Open();
        }
    }

    // Picks the setter by the alternative the variant holds, so the stored kind follows the type
    // of the table entry.
    void Set(const std::string& key, const Value& value) {
        if (const auto* number = std::get_if<std::int32_t>(&value)) {
            store->SetInt(key, *number);
        } else if (const auto* real = std::get_if<float>(&value)) {
            store->SetFloat(key, *real);
        } else {
            store->SetString(key, std::get<std::string>(value));
        }
    }

    // What the store holds under the key, read through the getter of its stored kind.
    std::optional<Value> Get(const std::string& key) const {
        // Asking for the kind first tells a missing key from one that holds a default-like value
        // such as 0 or an empty text.
        std::optional<ValueKind> kind = store->KindOf(key);
        if (!kind) {
            return std::nullopt;
        }
        switch (*kind) {
            case ValueKind::Int:
                return Value(store->Int(key));
            case ValueKind::Float:
                return Value(store->Float(key));
            case ValueKind::Text:
                return Value(store->String(key));
        }
        // Reached only for a kind outside the three above; the caller then sees it as a missing
        // value.
        return std::nullopt;
    }

    // Must stay declared before the store: the store's initializer already uses the directory's
    // path, and destruction in reverse order closes the save before its folder goes.
    testing_support::TempDirectory directory;
    std::unique_ptr<PreferenceStore> store = Open();
};

// Floats compare by their bits, so that a lost sign of zero or a value rounded through text shows.
bool SameValue(const Value& a, const Value& b) {
    const auto* floatA = std::get_if<float>(&a);
    const auto* floatB = std::get_if<float>(&b);
    if (floatA != nullptr && floatB != nullptr) {
        // An ordinary comparison would call -0.0f and 0.0f equal, although their bits differ.
        return std::bit_cast<std::uint32_t>(*floatA) == std::bit_cast<std::uint32_t>(*floatB);
    }
    // Variants holding different alternatives are unequal, so an int 1 does not pass for a float
    // 1.
    return a == b;
}

TEST_P(PreferenceStoreTest, MissingKeyGivesTheDefaults) {
    EXPECT_EQ(store->Int("Gold"), 0);
    EXPECT_EQ(store->Int("Gold", 7), 7);
    EXPECT_EQ(store->Float("Gold"), 0.0f);
    EXPECT_EQ(store->Float("Gold", 2.5f), 2.5f);
    EXPECT_EQ(store->String("Gold"), "");
    EXPECT_EQ(store->String("Gold", "none"), "none");
    EXPECT_FALSE(store->HasKey("Gold"));
    EXPECT_EQ(store->KindOf("Gold"), std::nullopt);
}

TEST_P(PreferenceStoreTest, ValuesAndKeysRoundTripExactly) {
    // Extremes and awkward text, each under its own key. Text with a zero byte is built with its
    // length, 6 + 1 + 5 = 12, because a plain literal would stop at the zero; the keys include an
    // empty one and some that would break SQL assembled by pasting.
    const std::vector<std::pair<std::string, Value>> entries = {
        {"Zero", 0},
        {"Negative", -1},
        {"IntMin", std::numeric_limits<std::int32_t>::min()},
        {"IntMax", std::numeric_limits<std::int32_t>::max()},
        {"Tenth", 0.1f},
        {"NegativeZero", -0.0f},
        {"FloatMax", std::numeric_limits<float>::max()},
        {"Denormal", std::numeric_limits<float>::denorm_min()},
        {"EmptyText", std::string()},
        {"ZeroByteInside", std::string("before\0after", 12)},
        {"Unicode", std::string("Tankstelle \xc3\xbc \xe2\x9b\xbd")},
        {"SqlLookingText", std::string("'); DROP TABLE prefs; --")},
        {"LongText", std::string(100'000, 'x')},
        {"", std::string("empty key")},
        {"key with 'single' and \"double\" quotes", 1},
        {"Robert'); DELETE FROM prefs; --", 2},
        {"?1 %s \\ ; --", 3},
    };
    // Floats that are not finite read back as 0 from a save: SqlitePreferenceStoreTest.
    for (const auto& [key, value] : entries) {
        Set(key, value);
    }
    // The body runs twice: the first pass reads uncommitted values, then the call at its end
    // commits and reopens, and the second pass reads what came back.
    for (const char* stage : {"before commit", "after reopening"}) {
        SCOPED_TRACE(stage);
        for (const auto& [key, value] : entries) {
            SCOPED_TRACE("key " + key);
            std::optional<Value> stored = Get(key);
            // Has to stop the test here, since the next line dereferences the optional.
            ASSERT_TRUE(stored.has_value());
            EXPECT_TRUE(SameValue(*stored, value));
        }
        CommitAndReopen();
    }
}

TEST_P(PreferenceStoreTest, ReadingAnotherKindGivesTheDefault) {
    store->SetInt("Gold", 5);
    store->SetFloat("Speed", 1.5f);
    store->SetString("Name", "Pump");
    for (const char* stage : {"before commit", "after reopening"}) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(store->KindOf("Gold"), ValueKind::Int);
        EXPECT_EQ(store->KindOf("Speed"), ValueKind::Float);
        EXPECT_EQ(store->KindOf("Name"), ValueKind::Text);

        EXPECT_EQ(store->Int("Gold", -1), 5);
        // Kinds are not converted: an int 5 asked for as a float gives the caller's default, not
        // 5.0. The defaults differ from the stored values, so the two outcomes cannot be confused.
        EXPECT_EQ(store->Float("Gold", -1.0f), -1.0f);
        EXPECT_EQ(store->String("Gold", "default"), "default");

        EXPECT_EQ(store->Int("Speed", -1), -1);
        EXPECT_EQ(store->Float("Speed", -1.0f), 1.5f);
        EXPECT_EQ(store->String("Speed", "default"), "default");

        EXPECT_EQ(store->Int("Name", -1), -1);
        EXPECT_EQ(store->Float("Name", -1.0f), -1.0f);
        EXPECT_EQ(store->String("Name", "default"), "Pump");
        CommitAndReopen();
    }
}

TEST_P(PreferenceStoreTest, WritingAnotherKindReplacesTheValue) {
    store->SetInt("Gold", 5);
    // Puts the int into the save first, so the text written next has to replace a stored value of
    // another kind and not merely a pending one.
    CommitAndReopen();
    store->SetString("Gold", "five");
    for (const char* stage : {"before commit", "after reopening"}) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(store->KindOf("Gold"), ValueKind::Text);
        EXPECT_EQ(store->String("Gold"), "five");
        EXPECT_EQ(store->Int("Gold", -1), -1);
        CommitAndReopen();
    }
    // Within one frame the last write counts.
    store->SetFloat("Gold", 2.5f);
    store->SetInt("Gold", 6);
    CommitAndReopen();
    EXPECT_EQ(store->KindOf("Gold"), ValueKind::Int);
    EXPECT_EQ(store->Int("Gold"), 6);
}

TEST_P(PreferenceStoreTest, DeleteKeyAndDeleteAllRemoveValues) {
    store->SetInt("A", 1);
    store->SetInt("B", 2);
    store->SetInt("C", 3);
    CommitAndReopen();

    store->DeleteKey("A");
    // Deleting a key that was never written is allowed and has no effect.
    store->DeleteKey("NeverWritten");
    for (const char* stage : {"before commit", "after reopening"}) {
        SCOPED_TRACE(stage);
        EXPECT_FALSE(store->HasKey("A"));
        EXPECT_EQ(store->KindOf("A"), std::nullopt);
        EXPECT_EQ(store->Int("A", -1), -1);
        EXPECT_EQ(store->Int("B"), 2);
        EXPECT_EQ(store->Int("C"), 3);
        CommitAndReopen();
    }

    store->DeleteAll();
    // Written after the wipe but in the same commit; the wipe must take B and C, which are already
    // saved, and spare this later value.
    store->SetString("D", "after the wipe");
    for (const char* stage : {"before commit", "after reopening"}) {
        SCOPED_TRACE(stage);
        EXPECT_FALSE(store->HasKey("B"));
        EXPECT_FALSE(store->HasKey("C"));
        EXPECT_EQ(store->String("D"), "after the wipe");
        CommitAndReopen();
    }
}

TEST_P(PreferenceStoreTest, DeleteAndWriteInOneFrameKeepTheLastOne) {
    store->SetInt("Rewritten", 1);
    CommitAndReopen();

    // Both orders in one commit: a saved key is deleted and written again, and a new key is
    // written and deleted before it ever reaches the save.
    store->DeleteKey("Rewritten");
    store->SetInt("Rewritten", 2);
    store->SetInt("Dropped", 1);
    store->DeleteKey("Dropped");
    CommitAndReopen();

    EXPECT_EQ(store->Int("Rewritten"), 2);
    EXPECT_FALSE(store->HasKey("Dropped"));
}

TEST_P(PreferenceStoreTest, CommitClearsTheUncommittedChanges) {
    EXPECT_FALSE(store->HasUncommittedChanges());
    // Nothing is removed, so nothing becomes pending; the wipe at the end of the test does remove
    // a value and does count as a change.
    store->DeleteKey("Missing");
    EXPECT_FALSE(store->HasUncommittedChanges());
    store->SetInt("Gold", 1);
    EXPECT_TRUE(store->HasUncommittedChanges());
    store->Commit();
    EXPECT_FALSE(store->HasUncommittedChanges());
    EXPECT_EQ(store->Int("Gold"), 1);
    store->DeleteAll();
    EXPECT_TRUE(store->HasUncommittedChanges());
}

INSTANTIATE_TEST_SUITE_P(Stores, PreferenceStoreTest,
                         testing::Values(StoreCase{"Memory", false}, StoreCase{"Sqlite", true}),
                         [](const testing::TestParamInfo<StoreCase>& info) { return info.param.name; });

TEST(MemoryPreferenceStoreTest, CountsEveryCommit) {
    MemoryPreferenceStore store;
    // A commit with nothing to save is counted too, hence two in the end.
    store.Commit();
    store.SetInt("Gold", 1);
    store.Commit();
    EXPECT_EQ(store.CommitCount(), 2);
}

}  // namespace
}  // namespace engine
