#include "platform/qt/JsonSettingsFormat.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

namespace corvella::testing {
namespace {

// What the rescue of a document finds, entry for entry. Rows marked from the
// fuzzer are inputs it found (tests/fuzz/SettingsFileFuzzer.cpp).
struct SalvageRow
{
    const char *name;
    QByteArray bytes;
    QSettings::SettingsMap found;
    int skipped = 0;
};

void PrintTo(const SalvageRow &row, std::ostream *out)
{
    *out << row.name;
}

class Salvage : public ::testing::TestWithParam<SalvageRow>
{
};

TEST_P(Salvage, FindsTheEntriesThatStillReadOnTheirOwn)
{
    const SalvageRow &row = GetParam();
    int skipped = -1;
    EXPECT_EQ(JsonSettingsFormat::salvage(row.bytes, &skipped), row.found);
    EXPECT_EQ(skipped, row.skipped);
}

INSTANTIATE_TEST_SUITE_P(JsonSettingsFormat, Salvage,
    ::testing::Values(
        SalvageRow { "CutOffInTheLastEntry", R"({"maxTip": {"int": "45"}, "isWelcom": {"bool": true}, "BGCo)",
            { { "maxTip", 45LL }, { "isWelcom", true } }, 1 },
        SalvageRow { "CutOffBeforeTheClosingBrace", R"({"maxTip": {"int": "45"})", { { "maxTip", 45LL } } },
        // A "," or "}" inside a text ends nothing.
        SalvageRow { "SeparatorsInsideText", R"({"btnColor": {"text": "a}, \"b\": {"}, "maxTip": {"int": "45"}, x)",
            { { "btnColor", QStringLiteral("a}, \"b\": {") }, { "maxTip", 45LL } }, 1 },
        SalvageRow { "NoObjectAtAll", "maxTip=30", {} },
        // From the fuzzer: a whole document lets the last entry of a key
        // decide, even an unreadable one; the rescue read the first instead.
        SalvageRow { "DuplicateKeyTheLastDecides",
            R"({"btnColor": {"int": "0"}, "btnColor": {}, "tip_value": {"double": {}}, "tip_value": {"double": 23}})",
            { { "tip_value", 23.0 } }, 2 }),
    RowName {});

} // namespace
} // namespace corvella::testing
