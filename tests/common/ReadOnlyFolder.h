#pragma once

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace corvella::testing {

// Root writes into read-only folders. For the length of a test this thread
// gives up the capabilities that let it, as an ordinary user never had them.
class WithoutFileOverrides
{
public:
    WithoutFileOverrides()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2] = { m_saved[0], m_saved[1] };
        for (const unsigned cap : { 1u * CAP_DAC_OVERRIDE, 1u * CAP_DAC_READ_SEARCH, 1u * CAP_FOWNER })
            reduced[cap / 32].effective &= ~(1u << (cap % 32));
        m_reduced = syscall(SYS_capset, &m_header, reduced) == 0;
    }
    ~WithoutFileOverrides()
    {
        if (m_reduced)
            syscall(SYS_capset, &m_header, m_saved);
    }
    WithoutFileOverrides(const WithoutFileOverrides &) = delete;
    WithoutFileOverrides &operator=(const WithoutFileOverrides &) = delete;

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_reduced = false;
};

// A folder made read-only for the length of a test, for its owner too.
class ReadOnlyFolder
{
public:
    explicit ReadOnlyFolder(const QString &folder)
        : m_folder(folder)
    {
        QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::ExeOwner);
    }
    ~ReadOnlyFolder() { QFile::setPermissions(m_folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

private:
    QString m_folder;
    WithoutFileOverrides m_unprivileged;
};

} // namespace corvella::testing
