/*
 * Feeds NetworkManager::decodeResponse a body, a transfer error, both or neither, and checks which
 * kind of result reaches the completion. Each table row names the expected error domain, or leaves
 * it empty for a JSON object, and a single parameterized test judges them all. The call is direct,
 * with no network or event loop, so the completion must have run by the time decodeResponse
 * returns.
 */
#include "app/remoteconfig/NetworkManager.h"
#include "app/remoteconfig/RemoteConfigConstants.h"
#include "common/RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

namespace corvella::testing {
namespace {

struct DecodeRow
{
    const char *name;
    std::optional<QByteArray> data;
    std::optional<NetworkError> transferError;
    // Empty when the object is expected.
    std::string domain;
    int code = 0; // 0: any code of that domain
};

void PrintTo(const DecodeRow &row, std::ostream *out)
{
    *out << row.name;
}

class DecodeResponseTest : public ::testing::TestWithParam<DecodeRow>
{
};

// The depth counts the brackets on each side: nested(3) gives [[[]]], six bytes.
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

TEST_P(DecodeResponseTest, CompletesOnceWithTheObjectOrTheError)
{
    const DecodeRow &row = GetParam();
    int calls = 0;
    DocumentSource::Result result;
    NetworkManager::decodeResponse(row.data, row.transferError, [&](const DocumentSource::Result &r) {
        ++calls;
        result = r;
    });

    // Comes before any look at the result: had the completion never run, the default-constructed
    // result would be judged as if it were an answer.
    ASSERT_EQ(calls, 1);
    if (row.domain.empty()) {
        ASSERT_TRUE(std::holds_alternative<QJsonObject>(result)) << std::get<NetworkError>(result).domain;
        return;
    }
    ASSERT_TRUE(std::holds_alternative<NetworkError>(result));
    const auto &error = std::get<NetworkError>(result);
    EXPECT_EQ(error.domain, row.domain);
    if (row.code != 0) {
        EXPECT_EQ(error.code, row.code);
    }
    // For rows that leave the code at 0, this is the one check on the code.
    EXPECT_LT(error.code, 0);
}

using namespace remoteconfig;
const NetworkError offline { transferDomain, -99, "offline" };

// The two nesting rows sit on either side of the depth limit: 500 arrays inside an object still
// decode, while 100000 must come back as a read error.
INSTANTIATE_TEST_SUITE_P(Bodies, DecodeResponseTest,
    ::testing::Values(DecodeRow { "Object", R"({"force_update": "Yes", "ios_version": "2.0"})", {}, {} },
        DecodeRow { "EmptyObject", "{}", {}, {} },
        DecodeRow { "ObjectWithMembersNestedDeep", "{\"x\": " + nested(500) + "}", {}, {} },
        DecodeRow { "TransferErrorWinsOverData", "{}", offline, transferDomain, -99 },
        DecodeRow { "TransferErrorWithoutData", std::nullopt, offline, transferDomain, -99 },
        DecodeRow { "NoData", std::nullopt, {}, noDataDomain, noDataCode },
        DecodeRow { "TopLevelArray", R"([{"force_update": "Yes"}])", {}, invalidFormatDomain, invalidFormatCode },
        DecodeRow { "EmptyBody", "", {}, jsonReadDomain },
        DecodeRow { "HtmlErrorPage", "<html><body>Not Found</body></html>", {}, jsonReadDomain },
        DecodeRow { "TruncatedObject", R"({"force_update": "Ye)", {}, jsonReadDomain },
        DecodeRow { "TrailingGarbage", R"({"force_update": "Yes"} x)", {}, jsonReadDomain },
        DecodeRow { "InvalidUtf8InString", "{\"force_update\": \"Y\xff\xfe\"}", {}, jsonReadDomain },
        DecodeRow { "NestedBeyondAnyReasonableDepth", nested(100000), {}, jsonReadDomain }),
    RowName {});

} // namespace
} // namespace corvella::testing
