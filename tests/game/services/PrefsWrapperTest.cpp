/*
 * Checks that the preference wrapper passes reads and writes on to the world's store and, when
 * tracing is on, logs one line for each operation. A shared list pairs each operation with its
 * expected line and is run with tracing on and off. The forwarding tests run once in each mode, so
 * tracing cannot change a result unnoticed.
 */
#include "game/services/PrefsWrapper.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStore.h"
#include "tests/support/TestWorld.h"

namespace {

using game::PrefsWrapper;

class PrefsWrapperTest : public testing_support::TestWorld {
protected:
    // The values go in through the store and not the wrapper, so the reads under test have
    // something to find that the wrapper did not write.
    void SetUp() override {
        Store().SetInt("GoldCount", 150);
        Store().SetFloat("FuelTankFill_0", 0.25f);
        Store().SetString("Name", "Ada");
    }
    engine::PreferenceStore& Store() { return world.Preferences(); }
};

// A wrapper call bundled with its trace line; the call returns nothing, so results are checked in
// the forwarding tests instead.
struct Operation {
    std::string line;
    std::function<void()> call;
};

// Every operation with the line it logs when tracing is on.
std::vector<Operation> Operations() {
    // Booleans are traced under the integer operations, with True or False in place of the number
    // when written. A read shows its default only when the caller passes one: GetInt("Missing", 7)
    // logs "PP.GetInt(Missing,7)", while GetInt("GoldCount") logs the key alone.
    return {
        {"PP.SetFloat(Fill,0.25)", [] { PrefsWrapper::SetFloat("Fill", 0.25f); }},
        {"PP.SetFloat(Fill,150)", [] { PrefsWrapper::SetFloat("Fill", 150.0f); }},
        {"PP.SetInt(Level,12)", [] { PrefsWrapper::SetInt("Level", 12); }},
        {"PP.SetInt(Flag,True)", [] { PrefsWrapper::SetBool("Flag", true); }},
        {"PP.SetInt(Flag,False)", [] { PrefsWrapper::SetBool("Flag", false); }},
        {"PP.SetString(Name,Bob)", [] { PrefsWrapper::SetString("Name", "Bob"); }},
        {"PP.HasKey(GoldCount)", [] { PrefsWrapper::HasKey("GoldCount"); }},
        {"PP.GetInt(Missing,7)", [] { PrefsWrapper::GetInt("Missing", 7); }},
        {"PP.GetInt(GoldCount)", [] { PrefsWrapper::GetInt("GoldCount"); }},
        {"PP.GetInt(Flag)", [] { PrefsWrapper::GetBool("Flag"); }},
        {"PP.GetString(Missing,none)", [] { PrefsWrapper::GetString("Missing", "none"); }},
        {"PP.GetString(Name)", [] { PrefsWrapper::GetString("Name"); }},
        {"PP.GetFloat(Missing,-1.5)", [] { PrefsWrapper::GetFloat("Missing", -1.5f); }},
        {"PP.GetFloat(FuelTankFill_0)", [] { PrefsWrapper::GetFloat("FuelTankFill_0"); }},
        {"PP.DeleteKey(Name)", [] { PrefsWrapper::DeleteKey("Name"); }},
    };
}

TEST_F(PrefsWrapperTest, WithTracingOnEveryOperationLogsItsLine) {
    PrefsWrapper::Fields().showPrefsChange = true;
    for (const auto& operation : Operations()) {
        // Cleared before each call, so the comparison below also catches an operation that logs
        // twice.
        log.Clear();
        operation.call();
        EXPECT_EQ(log.Texts(), std::vector<std::string>{operation.line});
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST_F(PrefsWrapperTest, TracingIsOffByDefaultInEveryWorld) {
    // The switch is checked before any call, and the test does not set it, so this is the state a
    // new world starts with.
    EXPECT_FALSE(PrefsWrapper::Fields().showPrefsChange);
    for (const auto& operation : Operations()) {
        operation.call();
    }
    EXPECT_TRUE(log.Texts().empty());
}

// The same reads and writes with tracing off and on.
class PrefsWrapperForwardingTest : public PrefsWrapperTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrefsWrapperForwardingTest, OperationsForwardToTheStore) {
    PrefsWrapper::Fields().showPrefsChange = GetParam();

    EXPECT_EQ(PrefsWrapper::GetInt("GoldCount"), 150);
    // Without a default of its own, a missing key reads as 0, 0.0 or an empty string, depending on
    // the type asked for.
    EXPECT_EQ(PrefsWrapper::GetInt("Missing"), 0);
    EXPECT_EQ(PrefsWrapper::GetInt("Missing", 7), 7);
    EXPECT_EQ(PrefsWrapper::GetFloat("FuelTankFill_0"), 0.25f);
    EXPECT_EQ(PrefsWrapper::GetFloat("Missing"), 0.0f);
    EXPECT_EQ(PrefsWrapper::GetFloat("Missing", 2.5f), 2.5f);
    EXPECT_EQ(PrefsWrapper::GetString("Name"), "Ada");
    EXPECT_EQ(PrefsWrapper::GetString("Missing"), "");
    EXPECT_EQ(PrefsWrapper::GetString("Missing", "x"), "x");
    EXPECT_TRUE(PrefsWrapper::HasKey("Name"));
    EXPECT_FALSE(PrefsWrapper::HasKey("Missing"));

    // The writes come after the reads because they replace "Name" and delete "GoldCount". Their
    // effect is read from the store directly, so a fault in the wrapper's getters could not hide
    // one in its setters.
    PrefsWrapper::SetInt("UnlockableArea_10", 2);
    PrefsWrapper::SetFloat("FuelTankFill_3", 0.75f);
    PrefsWrapper::SetString("Name", "Bob");
    PrefsWrapper::DeleteKey("GoldCount");
    EXPECT_EQ(Store().Int("UnlockableArea_10"), 2);
    EXPECT_EQ(Store().Float("FuelTankFill_3"), 0.75f);
    EXPECT_EQ(Store().String("Name"), "Bob");
    EXPECT_FALSE(Store().HasKey("GoldCount"));
}

TEST_P(PrefsWrapperForwardingTest, BooleansAreTheIntegersOneAndZeroAndOnlyOneReadsTrue) {
    PrefsWrapper::Fields().showPrefsChange = GetParam();

    PrefsWrapper::SetBool("On", true);
    PrefsWrapper::SetBool("Off", false);
    // The default of -1 separates a stored 0 from a key that was never written.
    EXPECT_EQ(Store().Int("On", -1), 1);
    EXPECT_EQ(Store().Int("Off", -1), 0);

    // Neither value can come from SetBool. They show that reading compares with 1 exactly, so
    // other non-zero integers count as false.
    Store().SetInt("Two", 2);
    Store().SetInt("MinusOne", -1);
    EXPECT_TRUE(PrefsWrapper::GetBool("On"));
    EXPECT_FALSE(PrefsWrapper::GetBool("Off"));
    EXPECT_FALSE(PrefsWrapper::GetBool("Two"));
    EXPECT_FALSE(PrefsWrapper::GetBool("MinusOne"));
    EXPECT_FALSE(PrefsWrapper::GetBool("Missing"));
}

INSTANTIATE_TEST_SUITE_P(TracingOffAndOn, PrefsWrapperForwardingTest, ::testing::Bool());

}  // namespace
