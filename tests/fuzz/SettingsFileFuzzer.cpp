// The settings file's reader on any bytes a disk can hold. Whatever it reads
// it must write back so that the next start reads the very same values, and
// what it rescues from a damaged file must be values that were written:
//
// - a document that reads as a whole reads the same after writing it back,
//   with nothing skipped, and the rescue reads it entry for entry the same;
// - cut off anywhere (as a write interrupted by a crash leaves it), a
//   document's rescue finds only entries of the whole document, with their
//   values;
// - what the rescue finds in any bytes writes back and reads the same.
#include "platform/qt/JsonSettingsFormat.h"

#include <QByteArray>
#include <QVariant>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using corvella::JsonSettingsFormat;

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

// The same kind and the same value; a double must be the very same number.
bool sameValue(const QVariant &a, const QVariant &b)
{
    if (a.typeId() != b.typeId())
        return false;
    if (a.typeId() == QMetaType::Double)
        return a.toDouble() == b.toDouble();
    return a == b;
}

// Every entry of `part` is in `whole` with the same value.
bool isPartOf(const QSettings::SettingsMap &part, const QSettings::SettingsMap &whole)
{
    for (auto it = part.begin(); it != part.end(); ++it) {
        const auto other = whole.constFind(it.key());
        if (other == whole.end() || !sameValue(*other, *it))
            return false;
    }
    return true;
}

bool sameEntries(const QSettings::SettingsMap &a, const QSettings::SettingsMap &b)
{
    return a.size() == b.size() && isPartOf(a, b);
}

void expectWritesBackTheSame(const QSettings::SettingsMap &map)
{
    QSettings::SettingsMap reread;
    int skipped = 0;
    if (!JsonSettingsFormat::parse(JsonSettingsFormat::serialize(map), reread, &skipped) || skipped != 0)
        fail("what was read does not write back readably");
    if (!sameEntries(map, reread))
        fail("what was read reads differently once written back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *bytes, std::size_t size)
{
    const QByteArray input
        = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));

    QSettings::SettingsMap whole;
    if (JsonSettingsFormat::parse(input, whole)) {
        expectWritesBackTheSame(whole);
        if (!sameEntries(JsonSettingsFormat::salvage(input), whole))
            fail("the rescue reads a whole document differently");
        // Cut where the input's own length says, so every cut point gets its turn.
        const QByteArray written = JsonSettingsFormat::serialize(whole);
        const auto cut = static_cast<qsizetype>(size % (static_cast<std::size_t>(written.size()) + 1));
        if (!isPartOf(JsonSettingsFormat::salvage(written.first(cut)), whole))
            fail("the rescue of a cut-off file invents values");
    }
    expectWritesBackTheSame(JsonSettingsFormat::salvage(input));
    return 0;
}
