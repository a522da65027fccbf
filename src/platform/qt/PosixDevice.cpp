#include "platform/qt/PosixDevice.h"

#include <sys/utsname.h>

#include <cstdlib>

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
    return systemInfo().release;
}

} // namespace corvella
