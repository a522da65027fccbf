/*
 * Checks two pure text functions that deal with system versions. reportedSystemVersion turns a
 * version text into the shortest form of its leading number, and osReleaseVersionId picks the
 * VERSION_ID value out of the content of an os-release file. Both take strings, so the tables need
 * no real system or file.
 */
#include "support/SystemVersion.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace corvella {
namespace {

struct VersionCase
{
    const char *name;
    std::string text;
    std::string reported;
};

class ReportedSystemVersion : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(ReportedSystemVersion, KeepsTheLeadingNumberInSinglePrecision)
{
    EXPECT_EQ(reportedSystemVersion(GetParam().text), GetParam().reported);
}

// Reading stops where the number ends: "6.1.0-18-amd64" gives 6.1. The result passes through a
// float, so "16.40" and "16.4" come out alike and 3.14159265358979 shortens to 3.1415927. Fifty
// nines exceed the range of a float, so that text is returned unchanged.
INSTANTIATE_TEST_SUITE_P(Texts, ReportedSystemVersion,
    ::testing::Values(VersionCase { "WholeNumberGainsPointZero", "17", "17.0" },
        VersionCase { "PointZeroStays", "17.0", "17.0" },
        VersionCase { "ReadingStopsAtTheSecondPoint", "16.4.1", "16.4" }, VersionCase { "OneDecimal", "15.7", "15.7" },
        VersionCase { "DebianRelease", "12", "12.0" }, VersionCase { "KernelRelease", "6.1.0-18-amd64", "6.1" },
        VersionCase { "TrailingZeroDropped", "16.40", "16.4" },
        VersionCase { "SinglePrecisionShortestForm", "3.14159265358979", "3.1415927" },
        VersionCase { "LeadingBlanksSkipped", "  13.5 ", "13.5" }, VersionCase { "LeadingPoint", ".5", "0.5" },
        VersionCase { "LargeStaysPlain", "100000", "100000.0" },
        // No number to read: the text is worth more to the reader than 0.0.
        VersionCase { "WordKeptAsItIs", "rolling", "rolling" }, VersionCase { "EmptyKeptEmpty", "", "" },
        VersionCase { "SignIsNotAVersion", "-3", "-3" },
        VersionCase { "BeyondSinglePrecisionKept", std::string(50, '9'), std::string(50, '9') }),
    testing::RowName {});

struct OsReleaseCase
{
    const char *name;
    std::string content;
    // Holds no value when the key is missing and also when it is present with an empty value.
    std::optional<std::string> versionId;
};

class OsReleaseVersionId : public ::testing::TestWithParam<OsReleaseCase>
{
};

TEST_P(OsReleaseVersionId, ReadsTheValueAsTheShellWould)
{
    EXPECT_EQ(osReleaseVersionId(GetParam().content), GetParam().versionId);
}

// A key must match as a whole, so VERSION and VERSION_ID_LIKE do not count, and a later assignment
// replaces an earlier one. In the escape row the file text is "1\"2" inside its quotes, which must
// come out as 1"2.
INSTANTIATE_TEST_SUITE_P(Files, OsReleaseVersionId,
    ::testing::Values(
        OsReleaseCase { "DebianQuoted",
            "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\n"
            "VERSION=\"12 (bookworm)\"\n",
            "12" },
        OsReleaseCase { "Unquoted", "ID=fedora\nVERSION_ID=39\n", "39" },
        OsReleaseCase { "SingleQuoted", "VERSION_ID='22.04'", "22.04" },
        OsReleaseCase { "EscapesInDoubleQuotes", "VERSION_ID=\"1\\\"2\"", "1\"2" },
        OsReleaseCase { "WindowsLineEnds", "NAME=x\r\nVERSION_ID=\"3.19\"\r\n", "3.19" },
        OsReleaseCase { "CommentIgnored", "# VERSION_ID=1\nVERSION_ID=2", "2" },
        OsReleaseCase { "SimilarKeysIgnored", "VERSION=\"12 (bookworm)\"\nVERSION_ID_LIKE=9\n", std::nullopt },
        OsReleaseCase { "Missing", "ID=arch\nBUILD_ID=rolling\n", std::nullopt },
        OsReleaseCase { "Empty", "VERSION_ID=\"\"\n", std::nullopt },
        OsReleaseCase { "LastAssignmentHolds", "VERSION_ID=1\nVERSION_ID=2\n", "2" }),
    testing::RowName {});

} // namespace
} // namespace corvella
