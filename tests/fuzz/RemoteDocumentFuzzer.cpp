// The remote document as any server may send it, decoded and decided on as
// at launch, against running versions good and odd:
//
// - any bytes decode to exactly one answer: a document, or a JSON reading or
//   format error (never "no data": there are bytes);
// - a document ends the fetch: the guard is called off and never installs the
//   calculator; an error leaves the fetch to the guard, which does;
// - the prompt appears at most once, and only when "force_update" is the text
//   "Yes" and the running version reads as a number;
// - two versions are never each below the other.
#include "app/remoteconfig/FakeUpdatePromptHost.h"
#include "app/remoteconfig/NetworkManager.h"
#include "app/remoteconfig/RemoteConfigConstants.h"
#include "app/remoteconfig/RemoteConfiguration.h"
#include "core/NumberText.h"
#include "fakes/ManualMainQueue.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

using namespace corvella;

constexpr std::array<std::string_view, 7> runningVersions = { "1.9", "1.0", "2", "x.x", "1.2.3", "0.9999999", "10" };

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// Hands the fetch's completion to the fuzzer, which answers it as a transfer would.
class HeldSource final : public DocumentSource
{
public:
    void fetchDocument(const QUrl &, Completion completion) override { held = std::move(completion); }
    Completion held;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray body(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
    const std::string_view running = runningVersions[size % runningVersions.size()];

    testing::ManualMainQueue queue;
    HeldSource source;
    testing::FakeUpdatePromptHost host;
    RemoteConfiguration remote(queue, source, host,
        { "https://config.example.org/c.json", "https://store.example.org/x" }, std::string(running));
    remote.fetchRemoteConfig();
    if (!source.held)
        fail("no transfer was started");

    int answers = 0;
    std::optional<QJsonObject> document;
    NetworkManager::decodeResponse(body, std::nullopt, [&](const DocumentSource::Result &result) {
        ++answers;
        if (const auto *object = std::get_if<QJsonObject>(&result)) {
            document = *object;
        } else {
            const auto &error = std::get<NetworkError>(result);
            if (error.domain != remoteconfig::jsonReadDomain && error.domain != remoteconfig::invalidFormatDomain)
                fail("an error of an unexpected kind");
        }
        source.held(result);
    });
    if (answers != 1)
        fail("not exactly one answer");

    queue.drain();
    if (host.alerts.size() > 1)
        fail("more than one prompt");
    if (!host.alerts.empty()) {
        const QJsonValue force = document->value(QLatin1String(remoteconfig::forceUpdateKey));
        if (!force.isString() || force.toString() != QLatin1String(remoteconfig::forceUpdateDemanded))
            fail("a prompt without \"Yes\"");
        if (!numbertext::parseDouble(running))
            fail("a prompt for a running version that is no number");
    }
    queue.advance(remoteconfig::guardDelay);
    if (host.calculatorShows != (document ? 0 : 1))
        fail(document ? "the guard ran after a document" : "the guard did not run after an error");

    if (document) {
        const QString required = RemoteConfiguration::memberText(
            *document, QLatin1String(remoteconfig::iosVersionKey), QLatin1String(remoteconfig::iosVersionFallback));
        const QString mine = QString::fromLatin1(running.data(), static_cast<qsizetype>(running.size()));
        if (RemoteConfiguration::isBelow(mine, required) && RemoteConfiguration::isBelow(required, mine))
            fail("two versions each below the other");
        for (auto it = document->begin(); it != document->end(); ++it)
            static_cast<void>(RemoteConfiguration::memberText(*document, it.key(), QString()));
    }
    return 0;
}
