#include "platform/qt/PosixDevice.h"

#include "support/SystemVersion.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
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

} // namespace

std::string PosixDevice::machine() const
{
    return systemInfo().machine;
}

std::optional<std::string> PosixDevice::environment(const std::string &name) const
{
    if (const char *value = std::getenv(name.c_str()))
        return std::string(value);
    return std::nullopt;
}

std::string PosixDevice::systemName() const
{
    return systemInfo().sysname;
}

std::string PosixDevice::systemVersion() const
{
    for (const std::string &path : m_osReleaseFiles) {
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
