#include "platform/qt/PosixDevice.h"

#include "support/DeviceModel.h"
#include "support/SystemVersion.h"

#include <QFile>
#include <QString>

#include <sys/utsname.h>

#include <fstream>
#include <span>
#include <sstream>

namespace corvella {
namespace {

utsname systemInfo()
{
    utsname info {};
    if (uname(&info) != 0)
        return utsname {};
    return info;
}

// One DMI string on a line of its own, white space folded; empty when the
// firmware leaves it out. A few hundred bytes at most are read.
QString dmiString(const std::string &directory, const char *name)
{
    QFile file(QString::fromStdString(directory + '/' + name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.read(256)).simplified();
}

} // namespace

PosixDevice::PosixDevice()
    : PosixDevice(Sources {})
{ }

PosixDevice::PosixDevice(Sources sources)
    : m_sources(std::move(sources))
{ }

std::string PosixDevice::hardwareIdentifier() const
{
    std::call_once(m_identifierOnce, [this] {
        const QString vendor = dmiString(m_sources.dmiDirectory, "sys_vendor");
        const QString product = dmiString(m_sources.dmiDirectory, "product_name");
        QString identifier;
        if (product.startsWith(vendor, Qt::CaseInsensitive))
            identifier = product; // "HP EliteBook 840 G8", not "HP HP EliteBook 840 G8"
        else if (product.isEmpty())
            identifier = vendor;
        else
            identifier = vendor + u' ' + product;
        identifier = identifier.trimmed();
        if (identifier.isEmpty()) {
            const utsname info = systemInfo();
            m_identifier = identifierFromMachineField(std::span<const char>(info.machine));
        } else {
            m_identifier = identifier.toStdString();
        }
    });
    return m_identifier;
}

std::string PosixDevice::systemVersion() const
{
    for (const std::string &path : m_sources.osReleaseFiles) {
        std::ifstream file(path);
        if (!file)
            continue;
        std::ostringstream content;
        content << file.rdbuf();
        // The first file there is answers, with or without a version.
        if (auto version = osReleaseVersionId(content.str()))
            return *version;
        break;
    }
    return systemInfo().release;
}

} // namespace corvella
