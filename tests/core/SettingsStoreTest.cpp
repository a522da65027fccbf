/*
 * Checks a typed key-value store over a backend in memory. A value goes in with its kind, and
 * valueForKey gives that kind back, while the typed reads convert and fall back to false, zero or
 * nothing. Two tables cover the conversions, the second one just for text read as a Boolean. The
 * seeding tests check that launch defaults leave stored values as they are, and the last test uses
 * one store from four threads at once.
 */
#include "core/SettingsStore.h"
#include "common/RowName.h"
#include "core/MemorySettingsBackend.h"
#include "core/SettingsKeys.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace corvella {
namespace {

class SettingsStoreTest : public ::testing::Test
{
protected:
    // Declared before the store, because members are initialised in this order and the store is
    // built from the backend.
    std::shared_ptr<MemorySettingsBackend> backend = std::make_shared<MemorySettingsBackend>();
    SettingsStore store { backend };
};

TEST_F(SettingsStoreTest, MissingKeysReadAsFalseZeroOrNothing)
{
    EXPECT_FALSE(store.boolForKey(keys::isWelcom));
    EXPECT_EQ(store.integerForKey(keys::isRate), 0);
    EXPECT_EQ(store.stringForKey(keys::btnColor), std::nullopt);
    EXPECT_EQ(store.valueForKey(keys::tipValue), std::nullopt);
    EXPECT_EQ(store.doubleForKey(keys::tipValue), std::nullopt);
}

// The expected values spell out their kind: maxTip has to come back as a 64-bit integer and
// tipValue as a double, although 23.0 is whole.
TEST_F(SettingsStoreTest, EachKindKeepsItsKind)
{
    store.setBool(true, keys::isWelcom);
    store.setInteger(45, keys::maxTip);
    store.setDouble(23.0, keys::tipValue);
    store.setValue("abc", keys::fcmToken);

    EXPECT_EQ(store.valueForKey(keys::isWelcom), SettingValue { true });
    EXPECT_EQ(store.valueForKey(keys::maxTip), SettingValue { std::int64_t { 45 } });
    EXPECT_EQ(store.valueForKey(keys::tipValue), SettingValue { 23.0 });
    EXPECT_EQ(store.valueForKey(keys::fcmToken), SettingValue { std::string("abc") });
}

// One stored value and what the four typed reads make of it. An empty optional means that the read
// gives nothing, which is not the same as an empty text or a zero.
struct Conversion
{
    const char *name;
    SettingValue stored;
    bool asBool;
    std::int64_t asInteger;
    std::optional<std::string> asString;
    std::optional<double> asDouble;
};

class SettingsConversionTest : public ::testing::TestWithParam<Conversion>
{
};

TEST_P(SettingsConversionTest, TypedReadsConvertOtherKinds)
{
    SettingsStore store(std::make_shared<MemorySettingsBackend>());
    const auto &c = GetParam();
    store.setObject(c.stored, "key");
    EXPECT_EQ(store.boolForKey("key"), c.asBool);
    EXPECT_EQ(store.integerForKey("key"), c.asInteger);
    EXPECT_EQ(store.stringForKey("key"), c.asString);
    EXPECT_EQ(store.doubleForKey("key"), c.asDouble);
}

// Doubles lose their fraction toward zero, so -2.5 reads as -2, and 1e20 stops at the largest
// 64-bit integer. Reading as a double is the strict one: integers and doubles convert, but
// Booleans and even the text "42" give nothing.
INSTANTIATE_TEST_SUITE_P(Kinds, SettingsConversionTest,
    ::testing::Values(Conversion { "False", false, false, 0, "0", std::nullopt },
        Conversion { "True", true, true, 1, "1", std::nullopt },
        Conversion { "Integer", std::int64_t { 30 }, true, 30, "30", 30.0 },
        Conversion { "Double", 23.75, true, 23, "23.75", 23.75 },
        Conversion { "WholeDouble", 23.0, true, 23, "23", 23.0 },
        Conversion { "NegativeDouble", -2.5, true, -2, "-2.5", -2.5 },
        Conversion { "NumericText", std::string("42"), true, 42, "42", std::nullopt },
        Conversion { "WordText", std::string("white"), false, 0, "white", std::nullopt },
        Conversion { "YesText", std::string("YES"), true, 0, "YES", std::nullopt },
        Conversion {
            "HugeDouble", 1e20, true, std::numeric_limits<std::int64_t>::max(), "100000000000000000000", 1e20 }),
    testing::RowName {});

// A hand-edited settings file may hold a Boolean as text: it reads as the
// platform store reads it, by the first character after white space, a sign
// and leading zeros.
struct BoolText
{
    const char *name;
    const char *text;
    bool asBool;
};

class SettingsBoolTextTest : public ::testing::TestWithParam<BoolText>
{
};

TEST_P(SettingsBoolTextTest, ReadsTheFirstMeaningfulCharacter)
{
    SettingsStore store(std::make_shared<MemorySettingsBackend>());
    store.setObject(std::string(GetParam().text), keys::isWelcom);
    EXPECT_EQ(store.boolForKey(keys::isWelcom), GetParam().asBool) << '"' << GetParam().text << '"';
}

// In "007" the zeros are skipped and the 7 decides, so it is true. In "0x1" the x decides, and in
// "+000" nothing is left, so both are false.
INSTANTIATE_TEST_SUITE_P(Texts, SettingsBoolTextTest,
    ::testing::Values(BoolText { "CapitalisedTrue", "True", true }, BoolText { "LowerTrue", "true", true },
        BoolText { "Y", "Y", true }, BoolText { "LowerT", "t", true }, BoolText { "Yes", "Yes", true },
        BoolText { "DigitThenLetters", "1abc", true }, BoolText { "LeadingZeros", "007", true },
        BoolText { "SpaceThenYes", "  yes", true }, BoolText { "SignedOne", "-1", true },
        BoolText { "No", "NO", false }, BoolText { "False", "false", false }, BoolText { "Zero", "0", false },
        BoolText { "SignedZeros", "+000", false }, BoolText { "ZeroThenLetter", "0x1", false },
        BoolText { "Word", "white", false }, BoolText { "Empty", "", false }, BoolText { "OnlySpace", "   ", false }),
    testing::RowName {});

TEST(SettingsSeedingTest, FreshStoreGetsExactlyTheFourDefaults)
{
    auto backend = std::make_shared<MemorySettingsBackend>();
    SettingsStore store(backend);
    seedLaunchDefaults(store);

    // Comparing the whole list also catches a fifth key, which the value checks below would miss.
    EXPECT_EQ(backend->keys(), (std::vector<std::string> { "BGColor", "btnColor", "maxPerson", "maxTip" }));
    EXPECT_EQ(store.valueForKey(keys::bgColor), SettingValue { std::int64_t { 0 } });
    EXPECT_EQ(store.valueForKey(keys::btnColor), SettingValue { std::string("white") });
    EXPECT_EQ(store.valueForKey(keys::maxTip), SettingValue { std::int64_t { 30 } });
    EXPECT_EQ(store.valueForKey(keys::maxPerson), SettingValue { std::int64_t { 30 } });
}

// btnColor goes in only together with BGColor: with 7 stored for the one, the other stays missing,
// while maxPerson still gets its 30. Seeding twice shows that a second launch changes nothing, and
// a stored false counts as a stored value.
TEST(SettingsSeedingTest, StoredValuesSurviveAndBtnColorIsNeverSeededAlone)
{
    auto backend = std::make_shared<MemorySettingsBackend>();
    SettingsStore store(backend);
    store.setInteger(7, keys::bgColor);
    store.setInteger(45, keys::maxTip);
    store.setBool(false, keys::isWelcom);

    seedLaunchDefaults(store);
    seedLaunchDefaults(store);

    EXPECT_EQ(store.integerForKey(keys::bgColor), 7);
    EXPECT_EQ(store.valueForKey(keys::btnColor), std::nullopt);
    EXPECT_EQ(store.integerForKey(keys::maxTip), 45);
    EXPECT_EQ(store.integerForKey(keys::maxPerson), 30);
    EXPECT_EQ(store.valueForKey(keys::isWelcom), SettingValue { false });
}

TEST(SettingsConcurrencyTest, WritesFromManyThreadsAreAllKept)
{
    SettingsStore store(std::make_shared<MemorySettingsBackend>());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        // The store is shared by reference and so must outlive the threads; t is copied because
        // the loop goes on changing it. Each thread writes its own key and reads its neighbour's,
        // so reads and writes of one key overlap while its last value stays predictable.
        threads.emplace_back([&store, t] {
            for (int i = 0; i < 1000; ++i) {
                store.setInteger(i, "key" + std::to_string(t));
                (void)store.integerForKey("key" + std::to_string((t + 1) % 4));
            }
        });
    }
    // All threads have to be joined before the final reads, which expect the last value of each
    // loop, and before the vector goes: destroying a joinable thread ends the program.
    for (auto &thread : threads)
        thread.join();
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(store.integerForKey("key" + std::to_string(t)), 999);
}

} // namespace
} // namespace corvella
