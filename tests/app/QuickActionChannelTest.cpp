/*
 * Checks where the quick action socket is placed: in the runtime folder named by the environment
 * or, without one, in a folder that belongs to the user alone. The environment is process-wide, so
 * a guard object changes it for one block and restores it at the end. The two blocks must not
 * overlap.
 */
#include "app/QuickActionChannel.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace corvella::testing {
namespace {

// Sets XDG_RUNTIME_DIR (or unsets it) for one test and puts it back after.
class RuntimeDir
{
public:
    // The old value is saved in the initializer list, before the body changes the variable. The
    // optional keeps an unset variable apart from one set to an empty value.
    explicit RuntimeDir(const std::optional<QString> &path)
        : m_saved(
            qEnvironmentVariableIsSet("XDG_RUNTIME_DIR") ? std::optional(qgetenv("XDG_RUNTIME_DIR")) : std::nullopt)
    {
        if (path)
            qputenv("XDG_RUNTIME_DIR", path->toUtf8());
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    ~RuntimeDir()
    {
        if (m_saved)
            qputenv("XDG_RUNTIME_DIR", *m_saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }
    // A copy would restore the variable a second time, at the end of its own life.
    RuntimeDir(const RuntimeDir &) = delete;
    RuntimeDir &operator=(const RuntimeDir &) = delete;

private:
    std::optional<QByteArray> m_saved;
};

// Another local user must neither take the socket's name first nor reach it.
TEST(QuickActionChannelTest, TheSocketLiesInTheUsersPrivateRuntimeFolderOnePerProfile)
{
    QTemporaryDir runtime;
    // Sets the folder to mode 0700 explicitly, so the test doesn't depend on how the temporary
    // folder was created.
    ASSERT_TRUE(QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    {
        const RuntimeDir set(runtime.path());
        const QString name = QuickActionChannel::serverName(QStringLiteral("/home/a/.config/corvella/settings.json"));
        EXPECT_EQ(QFileInfo(name).absolutePath(), runtime.path());
        // A different settings path has to give a different name, so two profiles don't share one
        // socket.
        EXPECT_NE(name, QuickActionChannel::serverName(QStringLiteral("/home/b/.config/corvella/settings.json")));
    }
    {
        // Unset: a folder of the user's own, readable by nobody else.
        const RuntimeDir unset(std::nullopt);
        const QString name = QuickActionChannel::serverName(QStringLiteral("/home/a/.config/corvella/settings.json"));
        ASSERT_FALSE(name.isEmpty());
        EXPECT_FALSE(name.startsWith(QStringLiteral("/tmp/corvella"))) << name.toStdString();
        // The keyword struct is needed because a function of the same name hides the type.
        struct stat folder
        {
        };
        ASSERT_EQ(::stat(QFile::encodeName(QFileInfo(name).absolutePath()).constData(), &folder), 0);
        EXPECT_EQ(folder.st_uid, ::geteuid());
        // The mask drops the file type bits from the mode and leaves the permissions, which must
        // be exactly read, write and enter for the owner.
        EXPECT_EQ(folder.st_mode & 0777, 0700U);
    }
}

} // namespace
} // namespace corvella::testing
